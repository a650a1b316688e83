// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run_game.h"
#include "main_window.h"
#include "picture_library.h"
#include "support/counting_alert.h"
#include "support/scripted_random.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kolvaro::testing {

// The real window as the game makes it, with its real commands bound: screen
// readers read it, its draws come from a `Random`, and its alerts are counted
// silently.
template<typename Random = ScriptedRandom>
class RealWindow : public ::testing::Test
{
protected:
    RealWindow() { bindCommands(window, random, alert); }

    // Shown as the game shows it, centred with the focus on "Hra", and active.
    void showAsTheGameDoes()
    {
        showCentred(window);
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 60000));
    }

    bool shown(Element element) const { return window.element(element)->isVisible(); }
    void click(Element button) { QTest::mouseClick(window.element(button), Qt::LeftButton); }
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    PictureLibrary pictures;
    std::unique_ptr<MainWindow> madeWindow = makeGameWindow(pictures);
    MainWindow &window = *madeWindow;
    Random random;
    CountingAlert alert;
};

} // namespace kolvaro::testing
