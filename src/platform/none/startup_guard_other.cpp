// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup_guard.h"

namespace kolvaro {

// Windows and macOS always have their display; a page is its own.
bool StartupGuard::displayNamed() const
{
    return true;
}

} // namespace kolvaro
