#pragma once

namespace kolvaro {

// Ends the game at once, each platform in a file of its own:
// program_end_desktop.cpp, program_end_web.cpp.
void endAtOnce();

} // namespace kolvaro
