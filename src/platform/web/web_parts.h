// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace kolvaro {
class MainWindow;
}

// What a page adds to the toolkit's own ways: it stands for the window's
// frame and its window manager, and it is told of the window's clicks and
// first frame.
namespace kolvaro::web {

void prepareFrame(QWidget &window);
void takeActivationNow();

void noticeClicksInPage(MainWindow &window);
void tellPageWhenFirstDrawn(MainWindow &window);

} // namespace kolvaro::web
