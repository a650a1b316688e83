// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

namespace kolvaro {

// A desktop window is read by the desktop's screen readers themselves.
void noticeClicksInPage(MainWindow &)
{
}

// Nor a page to be told when it is drawn.
void tellPageWhenFirstDrawn(MainWindow &)
{
}

} // namespace kolvaro
