// The libcanberra alert where the desktop cannot make a sound: no sound
// theme, or no sound server or device (the ctest entries set which). A seven
// must still be marked by the fallback bell, and must not hold up the draws.
// And where it can: on a sound card, sounds still playing as the game ends.

#include "canberra_alert_sound.h"

#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace kolvaro {
namespace {

bool soundLibraryLoaded()
{
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find("libcanberra.so") != std::string::npos;
}

// Declared first, so that it runs before any other alert in this process.
TEST(CanberraAlertSound, LoadsTheSoundLibraryAtTheFirstAlertNotBefore)
{
    ASSERT_FALSE(soundLibraryLoaded()) << "the program is linked to libcanberra or loads it at start";
    int fallbackRung = 0;
    CanberraAlertSound alert([&] { ++fallbackRung; });
    EXPECT_FALSE(soundLibraryLoaded()) << "loaded before the first alert";
    alert.sound();
    EXPECT_TRUE(soundLibraryLoaded()) << "the first alert did not load libcanberra";
}

TEST(CanberraAlertSoundWithoutSound, RingsTheFallbackForEveryAlertWithoutDelay)
{
    int fallbackRung = 0;
    CanberraAlertSound alert([&] { ++fallbackRung; });

    alert.sound(); // the first alert may take a while to find out
    EXPECT_EQ(fallbackRung, 1);

    constexpr int alerts = 1000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < alerts; ++i)
        alert.sound();
    const auto took = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(fallbackRung, 1 + alerts);
    // Loose on purpose: a thousand rings of the fallback take microseconds;
    // trying the sound device again on every alert would take far longer.
    EXPECT_LT(took, std::chrono::seconds(2))
        << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
}

// On a sound card that plays (ALSA's null device), libcanberra plays each
// sound on a thread of its own. Games end while their last sounds still play,
// and the program must end cleanly after them.
TEST(CanberraAlertSoundOnASoundCard, GamesEndWhileTheirSoundsStillPlay)
{
    int fallbackRung = 0;
    for (int game = 0; game < 100; ++game) {
        CanberraAlertSound alert([&] { ++fallbackRung; });
        alert.sound();
        alert.sound();
    }
    EXPECT_EQ(fallbackRung, 0) << "the sounds were not played on the sound card";
}

} // namespace
} // namespace kolvaro

int main(int argc, char **argv)
{
    // libcanberra keeps an index of sound files under the user's cache: give
    // it a fresh one, so that each run looks the sound up anew and the
    // developer's home is left alone.
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
