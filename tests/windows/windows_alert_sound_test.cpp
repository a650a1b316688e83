// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' own alert, which the toolkit's application rings: the system
// plays it, queued, so a draw with three sevens is never held up, and the
// fallback handed in is never needed: the alert does not even keep it.

#include "platform.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace kolvaro {
namespace {

TEST(WindowsAlertSound, SoundsEveryAlertAndNeverKeepsTheFallback)
{
    int argc = 1;
    char program[] = "windows_alert_sound_test";
    char *argv[] = {program, nullptr};
    const QApplication application(argc, argv);
    const auto fallbackHeld = std::make_shared<int>(0);
    const auto alert = makeDesktopAlertSound([fallbackHeld] { ++*fallbackHeld; });
    EXPECT_EQ(fallbackHeld.use_count(), 1) << "the Windows alert keeps the toolkit's bell";

    // Queued by the system, so a thousand and one alerts return.
    for (int i = 0; i < 1001; ++i)
        alert->sound();
    EXPECT_EQ(*fallbackHeld, 0);
}

} // namespace
} // namespace kolvaro
