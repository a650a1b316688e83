// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a press on the game's own title bar and frame lands: the bar, a
// button, an edge to resize by, or the contents. Read from the layout alone,
// at the boundaries where a part begins and ends, where parts overlap (an
// edge wins over the bar), and at points between pixels, as a scaled screen
// and a touch pad give them.
#include "title_bar_layout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kolvaro {
namespace {

using Part = TitleBarLayout::Part;

// The game's 550 x 376 contents in their frame: a border of 1 and a bar of 38.
const QSize framed(552, 415);
// Enlarged by a drag, 100 wider and taller.
const QSize enlarged(652, 515);

struct Press
{
    const char *where;
    QSize surface;
    QPointF point;
    Part part;
    Qt::Edges edges;
};

std::ostream &operator<<(std::ostream &out, const Press &press)
{
    return out << press.where;
}

const Qt::Edges none;
const Press presses[] = {
    // The 4 px within which an edge resizes.
    {"left edge, its last fraction", framed, {3.99, 200}, Part::Edge, Qt::LeftEdge},
    {"just right of the left edge", framed, {4, 200}, Part::None, none},
    {"right edge, its first point", framed, {548, 200}, Part::Edge, Qt::RightEdge},
    {"just left of the right edge", framed, {547.99, 200}, Part::None, none},
    {"right edge, its last fraction", framed, {551.99, 200}, Part::Edge, Qt::RightEdge},
    {"top edge over the bar", framed, {100, 3.99}, Part::Edge, Qt::TopEdge},
    {"the bar just below the top edge", framed, {100, 4}, Part::Bar, none},
    {"bottom edge, its first point", framed, {100, 411}, Part::Edge, Qt::BottomEdge},
    {"just above the bottom edge", framed, {100, 410.99}, Part::None, none},
    // The 16 px from a corner within which an edge resizes both ways.
    {"the top left corner", framed, {0, 0}, Part::Edge, Qt::TopEdge | Qt::LeftEdge},
    {"left edge near the top corner", framed, {3.5, 15.99}, Part::Edge, Qt::LeftEdge | Qt::TopEdge},
    {"left edge past the top corner", framed, {3.5, 16}, Part::Edge, Qt::LeftEdge},
    {"top edge near the right corner", framed, {536, 2}, Part::Edge, Qt::TopEdge | Qt::RightEdge},
    {"top edge short of the right corner", framed, {535.99, 2}, Part::Edge, Qt::TopEdge},
    {"bottom edge near the left corner", framed, {15.99, 414}, Part::Edge, Qt::BottomEdge | Qt::LeftEdge},
    {"bottom edge past the left corner", framed, {16, 414}, Part::Edge, Qt::BottomEdge},
    {"right edge near the bottom corner", framed, {550, 399}, Part::Edge, Qt::RightEdge | Qt::BottomEdge},
    {"right edge short of the bottom corner", framed, {550, 398.99}, Part::Edge, Qt::RightEdge},
    // The buttons, 24 px square, 6 px in from the bar's top and right end, 8 px apart.
    {"close, its top left", framed, {521, 7}, Part::Close, none},
    {"left of close", framed, {520.99, 7}, Part::Bar, none},
    {"close, its bottom right fraction", framed, {544.99, 30.99}, Part::Close, none},
    {"right of close", framed, {545, 20}, Part::Bar, none},
    {"below close", framed, {530, 31}, Part::Bar, none},
    {"minimise, its top left", framed, {489, 7}, Part::Minimise, none},
    {"above minimise", framed, {500, 6.99}, Part::Bar, none},
    {"minimise, its bottom right fraction", framed, {512.99, 30.99}, Part::Minimise, none},
    {"between the buttons", framed, {513, 20}, Part::Bar, none},
    // The bar's 38 px, border and bottom line included.
    {"the bar's last row", framed, {200, 37.99}, Part::Bar, none},
    {"the contents' first row", framed, {200, 38}, Part::None, none},
    // Outside the window: nothing.
    {"left of the window", framed, {-0.01, 100}, Part::None, none},
    {"above the window", framed, {100, -0.5}, Part::None, none},
    {"below the window", framed, {100, 415}, Part::None, none},
    // Enlarged, the buttons and the edges move with the window's right and bottom.
    {"close of the enlarged window", enlarged, {621, 7}, Part::Close, none},
    {"left of close on the enlarged window", enlarged, {620.99, 7}, Part::Bar, none},
    {"right edge of the enlarged window", enlarged, {648, 300}, Part::Edge, Qt::RightEdge},
    {"bottom right corner of the enlarged window", enlarged, {651.5, 514.5}, Part::Edge,
     Qt::RightEdge | Qt::BottomEdge},
};

class TitleBarPress : public testing::TestWithParam<Press>
{
};

TEST_P(TitleBarPress, LandsOnItsPartAndResizesByItsEdges)
{
    const Press &press = GetParam();
    const TitleBarLayout layout(press.surface);
    EXPECT_EQ(layout.partAt(press.point), press.part);
    const bool onTheSurface = press.point.x() >= 0 && press.point.x() < press.surface.width()
                           && press.point.y() >= 0 && press.point.y() < press.surface.height();
    if (onTheSurface) { // outside, no edge is asked for
        EXPECT_EQ(layout.edgesAt(press.point), press.edges);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBoundary, TitleBarPress, testing::ValuesIn(presses));

} // namespace
} // namespace kolvaro
