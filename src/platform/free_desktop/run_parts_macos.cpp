// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

namespace kolvaro {

// macOS, untested: the toolkit starts and ends the game its own way.
const RunParts runParts{};

} // namespace kolvaro
