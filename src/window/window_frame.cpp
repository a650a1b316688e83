// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_frame.h"

#include "platform.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace kolvaro {

void placeCentred(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    window.winId(); // the native window, made now with the hints its frame depends on
    const QMargins frame = windowParts.expectedFrameMargins ? windowParts.expectedFrameMargins(window) : QMargins();
    const QRect frameArea = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size().grownBy(frame),
                                                screen->availableGeometry());
    // setGeometry() places the client area, whatever the toolkit knows of the frame by now.
    window.setGeometry(QRect(frameArea.topLeft() + QPoint(frame.left(), frame.top()), window.size()));
}

} // namespace kolvaro
