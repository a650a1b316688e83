// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "free_desktop_parts.h"
#include "platform.h"

namespace kolvaro {

// Ties each RunParts member to the free_desktop function of the same name, so a caller reaches
// these steps through one table without naming the platform.
const RunParts runParts{
    .displayToOpen = free_desktop::displayToOpen,
    .chooseOwnTitleBar = free_desktop::chooseOwnTitleBar,
    .setTitleBarFont = free_desktop::setTitleBarFont,
    .workAroundLateFrameCallbacks = free_desktop::workAroundLateFrameCallbacks,
    .workAroundHangAtDisconnect = free_desktop::workAroundHangAtDisconnect,
};

} // namespace kolvaro
