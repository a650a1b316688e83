#include "window_frame_native.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace kolvaro {

// Nothing to ask: the toolkit knows what it can of the frame by itself.
void askNativeFrame(QWidget &)
{
}

QMargins nativeFrameMargins(QWidget &window)
{
    // Windows derives the frame from the window's style once the native window exists.
    if (QGuiApplication::platformName() == QLatin1String("windows") && window.windowHandle())
        return window.windowHandle()->frameMargins();
    return {};
}

} // namespace kolvaro
