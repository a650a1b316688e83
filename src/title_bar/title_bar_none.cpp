#include "title_bar.h"

namespace kolvaro {

// Here the window system draws the frame.
void chooseOwnTitleBar()
{
}

void setTitleBarFont(const QFont &)
{
}

} // namespace kolvaro
