#pragma once

#include "alert_sound.h"

namespace kolvaro::testing {

// Counts the alerts a draw sounds, silently.
struct CountingAlert final : AlertSound
{
    int count = 0;
    void sound() override { ++count; }
};

} // namespace kolvaro::testing
