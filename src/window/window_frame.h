// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>

class QWidget;

namespace kolvaro {

// Each platform in a file of its own: window_frame_x11.cpp,
// window_frame_windows.cpp, window_frame_web.cpp, window_frame_other.cpp.

// Makes the native window of the not yet shown `window` now, with the frame
// it will have. On X11 it asks the window manager for the frame's size,
// without waiting: the answer comes while the rest of the window is built,
// and placeCentred() takes it. In a page it takes the frame away.
void prepareFrame(QWidget &window);

// The frame the window manager will put around `window`, known before the
// window is first shown. Empty where the platform cannot tell in advance.
QMargins expectedFrameMargins(QWidget &window);

// Moves the not yet shown `window` so that, frame and all, it sits in the
// middle of its screen's available area.
void placeCentred(QWidget &window);

} // namespace kolvaro
