// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows_parts.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace kolvaro::windows {

void prepareFrame(QWidget &window)
{
    window.winId(); // the native window, made now with the hints its frame depends on
}

// Windows derives the frame from the window's style once the native window
// exists; other platforms on Windows, such as offscreen, tell none in advance.
QMargins expectedFrameMargins(QWidget &window)
{
    if (QGuiApplication::platformName() == QLatin1String("windows") && window.windowHandle())
        return window.windowHandle()->frameMargins();
    return {};
}

} // namespace kolvaro::windows
