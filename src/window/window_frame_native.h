#pragma once

#include <QMargins>

class QWidget;

namespace kolvaro {

// What the window system itself says of a window's frame, one file per
// platform: window_frame_x11.cpp, window_frame_other.cpp.

// Asks the window system for the frame it will give `window`, whose native
// window exists, without waiting for the answer.
void askNativeFrame(QWidget &window);

// The frame the window system will put around `window`, in the window's
// pixels, known before the window is first shown. Empty where the window
// system cannot say it in advance.
QMargins nativeFrameMargins(QWidget &window);

} // namespace kolvaro
