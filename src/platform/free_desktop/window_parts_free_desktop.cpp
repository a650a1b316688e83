// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_parts.h"
#include "free_desktop_parts.h"
#include "platform.h"

namespace kolvaro {

const WindowParts windowParts{
    .giveFrameIcon = desktop::giveFrameIcon,
    .keepLeastSize = free_desktop::keepLeastSize,
    .refuseNativeMaximise = free_desktop::refuseNativeMaximise,
    .prepareFrame = free_desktop::prepareFrame,
    .expectedFrameMargins = free_desktop::expectedFrameMargins,
    // The window manager activates the window.
};

} // namespace kolvaro
