// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// The libcanberra alert where the desktop cannot make a sound: no sound
// theme, or no sound server or device (the ctest entries set which). A seven
// must still be marked by the fallback bell, and must not hold up the draws.
// And where it can: on a sound card, sounds still playing as the game ends.

#include "canberra_alert_sound.h"

#include <QTemporaryDir>
#include <QtGlobal>

#include <canberra.h>
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

// What the game asks of libcanberra, counted: the test is linked with
// --wrap=dlsym, so the functions the game looks up in libcanberra are these,
// which count and pass the call on.
extern "C" void *__real_dlsym(void *library, const char *name);

namespace {

int backendAsks = 0;
decltype(&ca_context_open) realOpen;
decltype(&ca_context_play_full) realPlayFull;
decltype(&ca_proplist_create) realProplistCreate;
decltype(&ca_proplist_sets) realProplistSets;
decltype(&ca_proplist_destroy) realProplistDestroy;

int countedOpen(ca_context *context)
{
    ++backendAsks;
    return realOpen(context);
}

int countedPlay(ca_context *context, uint32_t id, ...)
{
    ++backendAsks;
    ca_proplist *properties = nullptr;
    if (realProplistCreate(&properties) != CA_SUCCESS)
        return CA_ERROR_OOM;
    va_list pairs;
    va_start(pairs, id);
    while (const char *key = va_arg(pairs, const char *))
        realProplistSets(properties, key, va_arg(pairs, const char *));
    va_end(pairs);
    const int result = realPlayFull(context, id, properties, nullptr, nullptr);
    realProplistDestroy(properties);
    return result;
}

template<typename Function>
void lookUp(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(__real_dlsym(library, name));
}

} // namespace

extern "C" void *__wrap_dlsym(void *library, const char *name)
{
    if (std::strcmp(name, "ca_context_open") == 0) {
        lookUp(library, name, realOpen);
        return reinterpret_cast<void *>(&countedOpen);
    }
    if (std::strcmp(name, "ca_context_play") == 0) {
        lookUp(library, "ca_context_play_full", realPlayFull);
        lookUp(library, "ca_proplist_create", realProplistCreate);
        lookUp(library, "ca_proplist_sets", realProplistSets);
        lookUp(library, "ca_proplist_destroy", realProplistDestroy);
        return reinterpret_cast<void *>(&countedPlay);
    }
    return __real_dlsym(library, name);
}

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

// Finding out that no sound can be played takes a while, so it is found out
// once: every later alert rings the fallback without asking libcanberra
// again (./dev bench prints what a thousand of them take).
TEST(CanberraAlertSoundWithoutSound, RingsTheFallbackForEveryAlertAndAsksTheSoundLibraryOnlyAtTheFirst)
{
    int fallbackRung = 0;
    CanberraAlertSound alert([&] { ++fallbackRung; });

    alert.sound();
    EXPECT_EQ(fallbackRung, 1);
    const int asksAtTheFirst = backendAsks;
    EXPECT_GE(asksAtTheFirst, 1) << "libcanberra was never asked";

    constexpr int alerts = 1000;
    for (int i = 0; i < alerts; ++i)
        alert.sound();

    EXPECT_EQ(fallbackRung, 1 + alerts);
    EXPECT_EQ(backendAsks, asksAtTheFirst) << "libcanberra was asked again after it could not play";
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
