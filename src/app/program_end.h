#pragma once

namespace kolvaro {

// "Konec": ends the game at once, without asking. Each platform in a file of
// its own: program_end_desktop.cpp, program_end_web.cpp.
void EndProgram();

} // namespace kolvaro
