#pragma once

#include "element.h"

#include <QString>

namespace kolvaro {

class MainWindow;

// Shows screen readers the window as a sighted player sees it: every picture
// an image from the start, only what is in view as showing, the elements in
// reading order. Safe to call more than once.
void installAccessibleElements();

// What a screen reader says after a click on `button`: after a draw the three
// numbers and the words of the task in front, after "i" the about text.
QString clickOutcome(const MainWindow &window, Element button);

// Brings screen readers up to date after a click on `button` and has them
// speak its outcome while the focus stays on the button. Does nothing unless
// an assistive technology is listening.
void reportClick(MainWindow &window, Element button);

// Qt asks only once, at start, whether a screen reader is running: this keeps
// the game reachable for one started later, wherever the desktop runs the
// accessibility bus. Call before the application object is made.
void stayReachableForScreenReaders();

} // namespace kolvaro
