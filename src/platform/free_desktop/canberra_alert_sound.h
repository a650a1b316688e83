// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alert_sound.h"

#include <functional>

namespace kolvaro {

// Plays the sound theme's window-system bell, the sound the desktop itself
// makes for an alert, through libcanberra. Where no sound theme or sound
// server answers, it rings the fallback instead (the windowing system's bell).
class CanberraAlertSound final : public AlertSound
{
public:
    explicit CanberraAlertSound(std::function<void()> fallback);

    void sound() override;

private:
    bool playThemeBell();

    std::function<void()> m_fallback;
    bool m_themeUnavailable = false;
};

} // namespace kolvaro
