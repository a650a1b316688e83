// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "title_bar_layout.h"

namespace kolvaro {

namespace {

// Works out from the surface size alone where the frame's parts lie and which of them a point
// hits. The rectangles build on each other: the bar is cut from the window, the close button is
// set from the bar's right end, the minimise button from the close button, and the caption from
// what they leave. Hit testing asks the same rectangles.
constexpr int innerBarHeight = TitleBarLayout::barHeight - 2 * TitleBarLayout::border;
// The buttons sit as far from the bar's right end as from its top.
constexpr int buttonInset = (innerBarHeight - TitleBarLayout::buttonSize) / 2;
// Dragged within this much of a corner, an edge resizes both ways.
constexpr int cornerReach = 16;

// Half open, as pixels are: a rectangle of 24 takes in 24 whole pixels, and
// the point where the next pixel begins is outside.
bool inside(const QRect &rect, QPointF point)
{
    return point.x() >= rect.left() && point.x() < rect.left() + rect.width() && point.y() >= rect.top()
        && point.y() < rect.top() + rect.height();
}

} // namespace

QMargins TitleBarLayout::margins()
{
    return {border, barHeight, border, border};
}

TitleBarLayout::TitleBarLayout(QSize surface)
    : m_surface(surface)
{
}

QRect TitleBarLayout::window() const
{
    return QRect(QPoint(), m_surface);
}

QRect TitleBarLayout::bar() const
{
    const QRect visible = window();
    return {visible.left() + border, visible.top() + border, visible.width() - 2 * border, innerBarHeight};
}

QRect TitleBarLayout::close() const
{
    const QRect row = bar();
    // QRect::right() is the last pixel inside, so right() + 1 is the outer end: on a surface 400
    // wide the button starts at 399 - 6 - 24 = 369.
    return {row.right() + 1 - buttonInset - buttonSize, row.top() + buttonInset, buttonSize, buttonSize};
}

QRect TitleBarLayout::minimise() const
{
    return close().translated(-(buttonSize + buttonGap), 0);
}

QRect TitleBarLayout::caption() const
{
    // From the minimise button to the bar's end, 399 - 337 = 62 at a width of 400. Taken off both
    // sides, it keeps the caption centred.
    const int buttons = bar().right() + 1 - minimise().left();
    return bar().adjusted(buttons, 0, -buttons, 0);
}

TitleBarLayout::Part TitleBarLayout::partAt(QPointF point) const
{
    const QRect visible = window();
    if (!inside(visible, point))
        return Part::None;
    // Asked before the bar, which the reach overlaps; otherwise the top edge would move the
    // window, not resize it.
    if (edgesAt(point))
        return Part::Edge;
    if (inside(minimise(), point))
        return Part::Minimise;
    if (inside(close(), point))
        return Part::Close;
    if (point.y() < visible.top() + barHeight)
        return Part::Bar;
    return Part::None;
}

Qt::Edges TitleBarLayout::edgesAt(QPointF point) const
{
    const QRect visible = window();
    const qreal left = visible.left() + resizeReach, right = visible.right() + 1 - resizeReach;
    const qreal top = visible.top() + resizeReach, bottom = visible.bottom() + 1 - resizeReach;
    Qt::Edges edges;
    if (point.x() < left)
        edges |= Qt::LeftEdge;
    if (point.x() >= right)
        edges |= Qt::RightEdge;
    if (point.y() < top)
        edges |= Qt::TopEdge;
    if (point.y() >= bottom)
        edges |= Qt::BottomEdge;
    // A hit on one edge gains a second near a corner: at (10, 2) only the top is within 4, but 10
    // < 16 adds the left. Points on no edge gain none.
    if (edges && !(edges & (Qt::LeftEdge | Qt::RightEdge))) {
        if (point.x() < visible.left() + cornerReach)
            edges |= Qt::LeftEdge;
        else if (point.x() >= visible.right() + 1 - cornerReach)
            edges |= Qt::RightEdge;
    }
    if (edges && !(edges & (Qt::TopEdge | Qt::BottomEdge))) {
        if (point.y() < visible.top() + cornerReach)
            edges |= Qt::TopEdge;
        else if (point.y() >= visible.bottom() + 1 - cornerReach)
            edges |= Qt::BottomEdge;
    }
    return edges;
}

} // namespace kolvaro
