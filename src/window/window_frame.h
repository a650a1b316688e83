#pragma once

class QWidget;

namespace kolvaro {

// Makes the native window of the not yet shown `window` now, and asks the
// window manager for the frame it will give it, without waiting: the answer
// comes while the rest of the window is built, and placeCentred() takes it.
void askForFrame(QWidget &window);

// Moves the not yet shown `window` so that, frame and all, it sits in the
// middle of its screen's available area.
void placeCentred(QWidget &window);

} // namespace kolvaro
