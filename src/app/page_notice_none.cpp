#include "page_notice.h"

namespace kolvaro {

// A desktop window is read by the desktop's screen readers themselves.
void noticeClicksInPage(MainWindow &)
{
}

} // namespace kolvaro
