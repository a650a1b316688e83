// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

namespace kolvaro {

// Windows always has its desktop, draws the window's frame itself, and needs
// nothing worked around at the start or the end.
const RunParts runParts{};

} // namespace kolvaro
