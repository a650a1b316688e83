// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_system.h"

namespace kolvaro {

// Here the toolkit's own ways serve.
void enterWindowSystem()
{
}

void leaveWindowSystem()
{
}

} // namespace kolvaro
