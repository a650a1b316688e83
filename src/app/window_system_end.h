// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kolvaro {

// Called once the window is gone, before the toolkit closes its connection
// to the window system, so that the program ends when the toolkit does. Each
// platform in a file of its own: window_system_end_free_desktop.cpp,
// window_system_end_other.cpp.
void leaveWindowSystem();

} // namespace kolvaro
