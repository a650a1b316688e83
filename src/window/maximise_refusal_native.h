#pragma once

class QWidget;

namespace kolvaro {

// The window system's own ways of maximising that the toolkit does not count
// as maximised, one file per platform: maximise_refusal_x11.cpp,
// maximise_refusal_none.cpp.

// Has such a state of `window`, a top-level widget, taken back at once.
// Watches the window, and goes with it.
void refuseNativeMaximise(QWidget &window);

} // namespace kolvaro
