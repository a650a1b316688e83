// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_system_end.h"

namespace kolvaro {

// Here the toolkit closes its connection on its own.
void leaveWindowSystem()
{
}

} // namespace kolvaro
