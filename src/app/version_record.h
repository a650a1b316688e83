// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kolvaro {

// The game's version as players see it, "1.00". It is read from the version
// record that the executable carries.
const char *gameVersion();

} // namespace kolvaro
