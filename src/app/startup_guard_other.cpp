#include "startup_guard.h"

namespace kolvaro {

// Windows and macOS always have their display; a page is its own.
bool StartupGuard::displayNamed() const
{
    return true;
}

} // namespace kolvaro
