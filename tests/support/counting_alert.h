// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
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
