// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

namespace kolvaro {

// Here the toolkit's own ways serve.
void workAroundLateFrameCallbacks()
{
}

void workAroundHangAtDisconnect()
{
}

} // namespace kolvaro
