// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "title_bar_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kolvaro {

namespace {

// Paints the title bar and frame from a layout and a look, without keeping anything between calls.
// Shapes are converted from logical to device pixels and laid over each other: the window in the
// border colour, the bar, its bottom line, then the buttons with their symbols. The symbols take
// their colour from the painter's pen, which must be set before they are drawn. The caption comes
// last, in logical coordinates.
struct Colours
{
    QColor border, bar, line, button, pressedButton, ink;
};

// The desktop's light title bar; paler when the window is not the active one.
Colours coloursFor(bool active)
{
    if (active)
        return {QColor(0xb5, 0xb5, 0xb5), QColor(0xeb, 0xeb, 0xeb), QColor(0xd6, 0xd6, 0xd6),
                QColor(0, 0, 0, 26), QColor(0, 0, 0, 64), QColor(0x2e, 0x2e, 0x2e)};
    return {QColor(0xcd, 0xcd, 0xcd), QColor(0xfa, 0xfa, 0xfa), QColor(0xe6, 0xe6, 0xe6),
            QColor(0, 0, 0, 20), QColor(0, 0, 0, 64), QColor(0x92, 0x92, 0x92)};
}

// The whole device pixels a logical rectangle covers at `scale`.
QRect onDevice(const QRect &logical, qreal scale)
{
    // Edges are rounded, not widths, so neighbours meet without gap or overlap. At 1.5 the bar's
    // lower edge and the line's upper edge are both 37 * 1.5 = 55.5, rounded to 56: the bar ends
    // on pixel 55 and the line starts on 56.
    const auto at = [scale](int coordinate) { return int(std::lround(coordinate * scale)); };
    return QRect(QPoint(at(logical.left()), at(logical.top())),
                 QPoint(at(logical.right() + 1) - 1, at(logical.bottom() + 1) - 1));
}

// A rectangle of whole pixels with its top corners rounded.
QPainterPath roundedTop(const QRect &pixels, qreal radius)
{
    const QRectF area(pixels); // its edges on the pixels' outer edges
    QPainterPath path;
    path.moveTo(area.left(), area.bottom());
    path.lineTo(area.left(), area.top() + radius);
    // Qt counts angles anticlockwise from three o'clock, so this runs clockwise from the left
    // side, at 180, up to the top.
    path.arcTo(QRectF(area.left(), area.top(), 2 * radius, 2 * radius), 180, -90);
    path.lineTo(area.right() - radius, area.top());
    path.arcTo(QRectF(area.right() - 2 * radius, area.top(), 2 * radius, 2 * radius), 90, -90);
    path.lineTo(area.right(), area.bottom());
    path.closeSubpath();
    return path;
}

void paintMinimiseSymbol(QPainter &painter, const QRect &button, qreal scale)
{
    // A short bar low in the middle of the button.
    const QRect symbol(button.left() + button.width() / 2 - 4, button.top() + button.height() / 2 + 2, 8, 2);
    painter.fillRect(onDevice(symbol, scale), painter.pen().color());
}

void paintCloseSymbol(QPainter &painter, const QRect &button, qreal scale)
{
    // The centre of a 24 pixel button rounds down to 11, so the square starts at 8 and leaves 8
    // pixels on either side.
    const QRectF cross = QRectF(onDevice(QRect(button.center() - QPoint(3, 3), QSize(8, 8)), scale));
    QPen pen = painter.pen();
    pen.setWidthF(1.5 * scale);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(cross.topLeft(), cross.bottomRight() + QPointF(1, 1));
    painter.drawLine(cross.topRight() + QPointF(1, 0), cross.bottomLeft() + QPointF(0, 1));
}

} // namespace

void paintTitleBar(QPainter &painter, const TitleBarLayout &layout, qreal scale, const TitleBarLook &look)
{
    const Colours colours = coloursFor(look.active);
    painter.save();
    // Drawn in the image's own pixels, so that every edge lands on a whole one.
    painter.scale(1 / scale, 1 / scale);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect window = onDevice(layout.window(), scale);
    const QRect bar = onDevice(layout.bar(), scale);
    const qreal radius = TitleBarLayout::cornerRadius * scale;
    painter.fillPath(roundedTop(window, radius), colours.border);
    // The radius shrinks by the border's thickness in device pixels, which keeps both curves round
    // the same centre: 8 - 1 = 7 at scale 1, 12 - 2 = 10 at 1.5.
    painter.fillPath(roundedTop(bar, radius - (bar.top() - window.top())), colours.bar);
    const QRect line(layout.bar().left(), layout.window().top() + TitleBarLayout::barHeight - 1,
                     layout.bar().width(), 1);
    painter.fillRect(onDevice(line, scale), colours.line);

    for (const auto part : {TitleBarLayout::Part::Minimise, TitleBarLayout::Part::Close}) {
        const QRect button = part == TitleBarLayout::Part::Minimise ? layout.minimise() : layout.close();
        // Set anew for each button, since the symbol drawn before leaves its ink pen behind, which
        // would outline the next circle.
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.pressed == part ? colours.pressedButton : colours.button);
        painter.drawEllipse(onDevice(button, scale));
        painter.setPen(colours.ink);
        if (part == TitleBarLayout::Part::Minimise)
            paintMinimiseSymbol(painter, button, scale);
        else
            paintCloseSymbol(painter, button, scale);
    }
    // Back to logical coordinates for the caption, so that the font size and the width it is
    // elided to are in the same units. This also drops the pen, which is why the ink is set again
    // below.
    painter.restore();

    const QRect caption = layout.caption();
    painter.setFont(look.font);
    painter.setPen(colours.ink);
    painter.drawText(caption, Qt::AlignCenter,
                     QFontMetrics(look.font).elidedText(look.caption, Qt::ElideRight, caption.width()));
}

} // namespace kolvaro
