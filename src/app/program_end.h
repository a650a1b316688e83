// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kolvaro {

// "Konec": ends the game at once, without asking. Each platform in a file of
// its own: program_end_desktop.cpp, program_end_web.cpp.
void EndProgram();

} // namespace kolvaro
