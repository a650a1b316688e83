// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "roster.h"

#include <QColor>
#include <QPixmap>

class QImage;

namespace kolvaro {

// The design's colours and pictures as the screen draws them.

QColor toColour(Rgb rgb);

// Scaled once, smoothly, to the screen's pixels: also a natural picture on a high-DPI screen.
QPixmap scaledPicture(const QImage &image, QSize size, qreal ratio);

} // namespace kolvaro
