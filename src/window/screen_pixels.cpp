// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_pixels.h"

#include <QImage>

namespace kolvaro {

// Turns the design's colours and pictures into the Qt objects that get painted.
QColor toColour(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QPixmap scaledPicture(const QImage &image, QSize size, qreal ratio)
{
    QPixmap pixmap = QPixmap::fromImage(
        image.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // At ratio 1.5, a size of 100 by 40 gives 150 by 60 pixels, still laid out as 100 by 40.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace kolvaro
