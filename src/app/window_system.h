// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kolvaro {

// What the game asks of the toolkit's client of the window system where the
// client's own ways fail on a loaded machine. Each platform in a file of its
// own: window_system_free_desktop.cpp, window_system_other.cpp.

// Called once the toolkit has started, before the window is made.
void enterWindowSystem();

// Called once the window is gone, before the toolkit closes its connection
// to the window system, so that the program ends when the toolkit does.
void leaveWindowSystem();

} // namespace kolvaro
