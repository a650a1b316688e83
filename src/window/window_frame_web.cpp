// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_frame.h"

#include <QWidget>

namespace kolvaro {

// A page has no window frame: the window is the page's picture, drawn
// without the title bar the toolkit would otherwise paint on it.
void prepareFrame(QWidget &window)
{
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.winId();
}

QMargins expectedFrameMargins(QWidget &)
{
    return {};
}

} // namespace kolvaro
