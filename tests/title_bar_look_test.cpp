// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own title bar as it is painted, at every scale the toolkit may
// draw at, on an image of the surface's device pixels: every straight edge
// (the border, the bar's bottom line, the contents' edge) falls on a whole
// pixel, so that each pixel across them is wholly one colour or the next.
#include "title_bar_layout.h"
#include "title_bar_painter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace kolvaro {
namespace {

const QSize content(550, 376);
const QColor contentColour(0x40, 0x00, 0x40);

struct Painted
{
    QImage image;
    qreal scale;

    QRgb at(int x, int y) const { return image.pixel(x, y); }
    int device(int logical) const { return int(std::lround(logical * scale)); }
};

// The surface as the toolkit makes it: the frame painted, then the contents
// drawn inside the frame's margins.
Painted paint(qreal scale, bool active)
{
    const QSize surface = content.grownBy(TitleBarLayout::margins());
    QImage image((QSizeF(surface) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        TitleBarLook look;
        look.active = active;
        look.caption = QStringLiteral("Kolvaro");
        paintTitleBar(painter, TitleBarLayout(surface), scale, look);
        painter.fillRect(QRect(QPoint(), surface) - TitleBarLayout::margins(), contentColour);
    }
    return {image, scale};
}

class TitleBarLook : public ::testing::TestWithParam<qreal>
{
};

TEST_P(TitleBarLook, EveryStraightEdgeFallsOnAWholeDevicePixel)
{
    for (bool active : {true, false}) {
        const Painted painted = paint(GetParam(), active);
        const int width = painted.image.width(), height = painted.image.height();
        const int barBottom = painted.device(TitleBarLayout::barHeight);
        // Down a column clear of the caption and the buttons: the border, the
        // bar, its line, the contents, the border; each row one colour.
        const int x = width / 8;
        std::vector<QRgb> runs;
        for (int y = 0; y < height; ++y)
            if (runs.empty() || runs.back() != painted.at(x, y))
                runs.push_back(painted.at(x, y));
        EXPECT_EQ(runs.size(), 5u) << "colours down the column at scale " << GetParam();
        EXPECT_EQ(painted.at(x, barBottom), contentColour.rgba()) << "the contents begin under the bar";
        EXPECT_NE(painted.at(x, barBottom - 1), runs[1]) << "the bar's bottom line";
        // The border on both sides of the bar too.
        const int inBar = barBottom / 2;
        EXPECT_EQ(painted.at(width - 1, inBar), painted.at(0, inBar)) << "the bar's borders at scale " << GetParam();
        EXPECT_EQ(painted.at(0, inBar), painted.at(0, (barBottom + height) / 2)) << "one border all round";
        // Across the window below the bar: the border, the contents, the border.
        const int y = (barBottom + height) / 2;
        const std::set<QRgb> across = {painted.at(0, y), painted.at(width - 1, y)};
        EXPECT_EQ(across.size(), 1u) << "the left and right borders alike at scale " << GetParam();
        for (int column = 1; column < width - 1; ++column) {
            if (painted.at(column, y) != contentColour.rgba()) {
                EXPECT_EQ(painted.at(column, y), painted.at(0, y)) << "column " << column << " row " << y;
            }
        }
        EXPECT_EQ(painted.at(width / 2, height - 1), painted.at(0, y)) << "the bottom border";
    }
}

TEST_P(TitleBarLook, TheActiveWindowsBarIsDarkerThanAnInactiveOnes)
{
    const Painted active = paint(GetParam(), true), inactive = paint(GetParam(), false);
    const QPoint inBar(active.image.width() / 8, active.device(TitleBarLayout::barHeight) / 2);
    EXPECT_LT(qGray(active.at(inBar.x(), inBar.y())), qGray(inactive.at(inBar.x(), inBar.y())));
}

TEST_P(TitleBarLook, TwoRoundButtonsAtTheRightOfTheBarAndTheCaptionBetween)
{
    const Painted painted = paint(GetParam(), true);
    const TitleBarLayout layout(content.grownBy(TitleBarLayout::margins()));
    const QRgb bar = painted.at(painted.image.width() / 8, painted.device(TitleBarLayout::barHeight) / 2);
    // Across the buttons a little below their top: two runs of another colour.
    const int row = painted.device(layout.close().top() + 4);
    int buttons = 0;
    bool inside = false;
    for (int x = painted.device(layout.caption().right()); x < painted.device(layout.bar().right() + 1); ++x) {
        const bool other = painted.at(x, row) != bar;
        buttons += other && !inside;
        inside = other;
    }
    EXPECT_EQ(buttons, 2) << "at scale " << GetParam();
    // Round: the corners of their squares are the bar's, the middles of the sides not.
    for (const QRect &button : {layout.minimise(), layout.close()}) {
        const QRect square(QPoint(painted.device(button.left()), painted.device(button.top())),
                           QPoint(painted.device(button.right() + 1) - 1, painted.device(button.bottom() + 1) - 1));
        for (const QPoint &corner : {square.topLeft(), square.topRight(), square.bottomLeft(), square.bottomRight()})
            EXPECT_EQ(painted.at(corner.x(), corner.y()), bar) << "a corner of the button at scale " << GetParam();
        for (const QPoint &side : {QPoint(square.left(), square.center().y()), QPoint(square.right(), square.center().y()),
                                   QPoint(square.center().x(), square.top()), QPoint(square.center().x(), square.bottom())})
            EXPECT_NE(painted.at(side.x(), side.y()), bar) << "a side of the button at scale " << GetParam();
    }
    // The caption, centred between the bar's ends.
    int first = -1, last = -1;
    const int middle = painted.device(TitleBarLayout::barHeight) / 2;
    for (int x = painted.device(layout.caption().left()); x < painted.device(layout.caption().right()); ++x)
        for (int y = middle - painted.device(6); y < middle + painted.device(6); ++y)
            if (painted.at(x, y) != bar) {
                first = first < 0 ? x : first;
                last = x;
            }
    ASSERT_GE(first, 0) << "no caption";
    EXPECT_NEAR((first + last) / 2.0, painted.image.width() / 2.0, painted.device(3)) << "the caption is centred";
}

INSTANTIATE_TEST_SUITE_P(AtEveryScale, TitleBarLook, ::testing::Values(1.0, 1.25, 1.5, 2.0, 3.0),
                         [](const auto &scale) {
                             return "Scale" + std::to_string(int(std::lround(scale.param * 100)));
                         });

} // namespace
} // namespace kolvaro
