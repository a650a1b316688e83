// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// The window moved between two screens of different scale (Qt's offscreen
// platform with the screens of support/two-screens.json, the second scaled by
// QT_SCREEN_SCALE_FACTORS=doubled=2): every picture, the button faces and the
// background included, is drawn again in the new screen's pixels, exactly as
// in a window that started on that screen.
#include "main_window.h"
#include "picture_library.h"
#include "support/window_scale.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kolvaro {
namespace {

QScreen *screenScaled(qreal ratio)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

// The offscreen platform moves a window to another screen when told to. The
// window is placed inside that screen too, so that nothing moves it back, and
// given its place and size again once there: Qt 6.8 reads a place given
// before in the old screen's pixels, and halves the size of a window moved
// from a 1x screen to a 2x one (Qt 6.4 keeps both).
void placeOn(QWidget &window, QScreen *screen)
{
    const QRect place(screen->geometry().topLeft() + QPoint(40, 40), window.size());
    window.move(place.topLeft());
    window.setScreen(screen);
    window.setGeometry(place);
}

// In view: the pictures shown at start and the first task. Made ready at the
// first scale, then hidden: the second task. The others hidden and never made.
std::unique_ptr<MainWindow> windowOn(QScreen *screen, PictureLibrary &pictures)
{
    auto window = std::make_unique<MainWindow>(pictures);
    placeOn(*window, screen);
    showWithTasksMadeReady(*window);
    return window;
}

struct Move
{
    qreal from;
    qreal to;
};

class ScreenChange : public ::testing::TestWithParam<Move>
{
};

TEST_P(ScreenChange, DrawsEveryPictureAgainAsIfStartedOnTheNewScreen)
{
    QScreen *from = screenScaled(GetParam().from);
    QScreen *to = screenScaled(GetParam().to);
    ASSERT_TRUE(from && to) << "run on the offscreen platform with support/two-screens.json and QT_SCREEN_SCALE_FACTORS=doubled=2";
    PictureLibrary pictures;

    const auto moved = windowOn(from, pictures);
    ASSERT_EQ(moved->devicePixelRatioF(), GetParam().from);
    placeOn(*moved, to);
    ASSERT_EQ(moved->devicePixelRatioF(), GetParam().to);

    for (Element element : {Element::TaskPicture7, Element::TitleGraphic, Element::SevenFigure, Element::RulesBackdrop})
        expectDrawnAt(*moved, element, GetParam().to);

    const auto started = windowOn(to, pictures);
    ASSERT_EQ(started->devicePixelRatioF(), GetParam().to);
    EXPECT_EQ(grabWithoutFocus(*moved), grabWithoutFocus(*started))
        << "the moved window differs from one started on its new screen";

    // Hidden when it moved, made for the old screen (the second task) or never
    // made yet (the third): drawn for the new screen when shown, exactly as in
    // the window started there.
    for (Element element : {Element::TaskPicture14, Element::TaskPicture21}) {
        moved->setShown(element, true);
        started->setShown(element, true);
        expectDrawnAt(*moved, element, GetParam().to);
        EXPECT_EQ(static_cast<QLabel *>(moved->element(element))->pixmap().toImage(),
                  static_cast<QLabel *>(started->element(element))->pixmap().toImage())
            << elementName(element);
    }
}

INSTANTIATE_TEST_SUITE_P(Kolvaro, ScreenChange, ::testing::Values(Move{1, 2}, Move{2, 1}),
                         [](const ::testing::TestParamInfo<Move> &move) {
                             return "From" + std::to_string(int(move.param.from)) + "xTo"
                                 + std::to_string(int(move.param.to)) + "x";
                         });

} // namespace
} // namespace kolvaro
