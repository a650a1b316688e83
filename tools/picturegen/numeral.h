// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "carve.h"

#include <QImage>
#include <QPainterPath>

namespace Numeral {

// The game's seven, fitted into the box.
QPainterPath seven(const QRectF &box);

// The seven cut from pale burl, with depth, on a transparent field.
QImage carvedSeven(QSize size, const QRectF &box, const CarveStyle &style);

// Desktop icon sizes: same seven, lighter detail as the size drops.
QImage iconSeven(int size);

} // namespace Numeral
