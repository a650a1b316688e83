// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alert_sound.h"

#include <functional>
#include <memory>

namespace kolvaro {

// The alert sound of the desktop the game runs on. `fallback` rings the
// windowing system's bell where the desktop cannot play its own sound.
std::unique_ptr<AlertSound> makeDesktopAlertSound(std::function<void()> fallback);

} // namespace kolvaro
