// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_parts.h"
#include "platform.h"

namespace kolvaro {

// macOS, untested: the toolkit's own ways but for the frame's icon.
const WindowParts windowParts{
    .giveFrameIcon = desktop::giveFrameIcon,
};

} // namespace kolvaro
