// Windows' own alert: the system plays it, queued, so a draw with three
// sevens is never held up, and the toolkit's bell is never needed.

#include "desktop_alert_sound.h"

#include <gtest/gtest.h>

#include <chrono>

namespace kolvaro {
namespace {

TEST(WindowsAlertSound, EveryAlertReturnsAtOnceWithoutTheFallback)
{
    int fallbackRung = 0;
    const auto alert = makeDesktopAlertSound([&] { ++fallbackRung; });

    constexpr int alerts = 1000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < alerts; ++i)
        alert->sound();
    const auto took = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(fallbackRung, 0);
    // Loose on purpose: waiting for each sound to end would take minutes.
    EXPECT_LT(took, std::chrono::seconds(2))
        << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
}

} // namespace
} // namespace kolvaro
