// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kolvaro {

class MainWindow;

// Shows screen readers the game's window as a sighted player sees it: every
// picture an image from the start, only what is in view as showing, the
// elements in reading order. Call before the window is made: Qt makes an
// element's accessible object as soon as the element is named. Safe to call
// more than once.
void installAccessibleElements();

// Gives readers the words of `window`'s buttons and pictures of words, and
// after each click brings them up to date and has them speak its outcome
// while the focus stays on the button.
void makeReadable(MainWindow &window);

} // namespace kolvaro
