// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

namespace kolvaro {

// Windows and macOS always have their display; a page is its own.
bool displayToOpen()
{
    return true;
}

} // namespace kolvaro
