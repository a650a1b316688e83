// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "free_desktop_parts.h"

#include <QtGlobal>

#include <cstdio>

namespace kolvaro::free_desktop {

// X11 and Wayland: the display is named in the environment, or the toolkit
// aborts when it finds none.
bool displayToOpen()
{
    const bool named = qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
        || !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!named) {
        std::fprintf(stderr, "kolvaro: no display to open: start the game from a desktop session "
                             "(neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        return false;
    }
    return true;
}

} // namespace kolvaro::free_desktop
