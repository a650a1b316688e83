// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_parts.h"
#include "platform.h"
#include "windows_parts.h"

namespace kolvaro {

const WindowParts windowParts{
    .giveFrameIcon = desktop::giveFrameIcon,
    .prepareFrame = windows::prepareFrame,
    .expectedFrameMargins = windows::expectedFrameMargins,
    // Windows keeps the least size and refuses maximising as the window asks,
    // and activates the window itself.
};

} // namespace kolvaro
