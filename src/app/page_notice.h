// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kolvaro {

class MainWindow;

// Where the window is one picture in a page, which the page's screen readers
// cannot read, the outcome of each click goes into the page's notice line,
// read out as it changes. Each platform in a file of its own:
// page_notice_none.cpp, page_notice_web.cpp.
void noticeClicksInPage(MainWindow &window);

// The page keeps its loading line until the window's first frame is drawn,
// and then shows it: told so once, by the "kolvaro-drawn" event.
void tellPageWhenFirstDrawn(MainWindow &window);

} // namespace kolvaro
