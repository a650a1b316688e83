// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen scaled 2x (run with QT_SCALE_FACTOR=2): it scales as
// one, with its lines, text and pictures drawn in the screen's own pixels.
#include "main_window.h"
#include "picture_library.h"
#include "support/plain_pictures.h"
#include "support/window_scale.h"

#include <QTest>

#include <gtest/gtest.h>

namespace kolvaro {
namespace {

TEST(HighDpi, TheWholeWindowScalesAsOneInTheScreensPixels)
{
    testing::PlainPictures pictures;
    PictureLibrary library(pictures.root());
    MainWindow window(library);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 60000));
    ASSERT_EQ(window.devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";

    const QPixmap grab = window.grab();
    EXPECT_EQ(grab.size(), QSize(1100, 752));
    EXPECT_EQ(window.element(Element::NumberBox1)->geometry(), QRect(168, 16, 113, 73)) << "the same layout";

    // A one-pixel border is two screen pixels deep, each of them its full colour.
    const QImage image = grab.toImage();
    EXPECT_EQ(image.pixelColor(400, 32), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(400, 33), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(400, 34), testing::PlainPictures::backgroundAt({200, 17}));

    // Pictures are scaled once to the screen's pixels, not blown up at each
    // repaint: those in view at start, and a hidden one once it is shown.
    window.setShown(Element::TaskPicture7, true);
    for (Element picture : {Element::TaskPicture7, Element::TitleGraphic, Element::RulesBackdrop})
        expectDrawnAt(window, picture, 2.0);

    // Text too: the digits of a 64-pixel font are drawn 128 screen pixels high.
    window.setText(Element::NumberBox1, "7");
    const QImage digit = window.grab().toImage();
    int top = digit.height(), bottom = 0;
    for (int y = 34; y < 176; ++y)
        for (int x = 338; x < 560; ++x)
            if (digit.pixelColor(x, y) == QColor(255, 192, 128)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_GT(bottom - top, 2 * 36) << "the digit's full colour over a height of " << bottom - top;
}

} // namespace
} // namespace kolvaro
