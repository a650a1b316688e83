// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of the window on screens of another scale share: how they
// set a window up, and what they check of its pictures.
#include "main_window.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace kolvaro {

// Shows the window with the first task in view, and the second made ready at
// the window's present scale and hidden again.
inline void showWithTasksMadeReady(MainWindow &window)
{
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, 60000));
    window.setShown(Element::TaskPicture14, true);
    window.setShown(Element::TaskPicture14, false);
    window.setShown(Element::TaskPicture7, true);
}

// The picture is drawn in the screen's own pixels at `ratio`, not blown up.
inline void expectDrawnAt(const MainWindow &window, Element picture, qreal ratio)
{
    const auto *label = static_cast<const QLabel *>(window.element(picture));
    EXPECT_EQ(label->pixmap().devicePixelRatio(), ratio) << elementName(picture);
    EXPECT_EQ(label->pixmap().size(), label->contentsRect().size() * ratio) << elementName(picture);
}

// The window's picture without the focus line, which only one window at a
// time can show: grabs of two windows then compare.
inline QImage grabWithoutFocus(MainWindow &window)
{
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    return window.grab().toImage();
}

} // namespace kolvaro
