// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeral.h"

#include "lettering.h"
#include "wood.h"

#include <QTransform>

#include <algorithm>

namespace Numeral {

// Draws the digit 7 as an outline, fills it with pale burl and hands both to carve. seven
// stretches the glyph's ink to the box, width and height scaled separately, and carvedSeven adds
// the wood. iconSeven picks the style and box from the pixel size, then calls carvedSeven.
QPainterPath seven(const QRectF &box)
{
    QPainterPath glyph;
    glyph.addText(0, 0, Lettering::font(QStringLiteral("URW Bookman"), QStringLiteral("Demi"), 200),
                  QStringLiteral("7"));
    const QRectF ink = glyph.boundingRect();
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width() / ink.width(), box.height() / ink.height());
    t.translate(-ink.left(), -ink.top());
    return t.map(glyph);
}

QImage carvedSeven(QSize size, const QRectF &box, const CarveStyle &style)
{
    const QImage fill = Wood::burl(size, 77, Wood::carving(), std::max(0.35, size.width() / 200.0));
    return carve(seven(box), size, fill, style);
}

QImage iconSeven(int size)
{
    CarveStyle style;
    const double s = size;
    if (size <= 24) {
        style.outline = 0.9;
        style.bevel = 0.9;
        style.depth = 0.7;
        style.shadow = {0, 0};
        style.extrude = s / 16.0;
    } else {
        style.outline = s / 60.0 + 0.5;
        style.bevel = s / 28.0;
        style.shadow = {s / 40.0, s / 40.0};
        style.extrude = s / 22.0;
    }
    const double margin = std::max(1.0, s / 14.0);
    // The carving grows past the outline, so room for extrusion and shadow is taken off first. At
    // size 48 the height is 48 - 6.86 - 2.18 - 1.2, about 37.8.
    const QRectF box(margin + s * 0.08, margin, s - 2 * margin - s * 0.16 - style.extrude,
                     s - 2 * margin - style.extrude - style.shadow.y());
    return carvedSeven(QSize(size, size), box, style);
}

} // namespace Numeral
