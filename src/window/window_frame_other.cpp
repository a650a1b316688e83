#include "window_frame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace kolvaro {

// Nothing to ask: the toolkit knows what it can of the frame by itself.
void askForFrame(QWidget &window)
{
    window.winId(); // the native window, made now with the hints its frame depends on
}

QMargins expectedFrameMargins(QWidget &window)
{
    // Windows derives the frame from the window's style once the native window exists.
    if (QGuiApplication::platformName() == QLatin1String("windows") && window.windowHandle())
        return window.windowHandle()->frameMargins();
    return {};
}

} // namespace kolvaro
