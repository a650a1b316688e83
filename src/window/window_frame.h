#pragma once

#include <QMargins>

class QWidget;

namespace kolvaro {

// The frame the window manager will put around `window`, known before the
// window is first shown. Empty where the platform cannot tell in advance.
QMargins expectedFrameMargins(QWidget &window);

// Moves the not yet shown `window` so that, frame and all, it sits in the
// middle of its screen's available area.
void placeCentred(QWidget &window);

} // namespace kolvaro
