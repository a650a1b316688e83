// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "maximise_refusal.h"

#include "platform.h"

#include <QEvent>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

namespace kolvaro {

MaximiseRefusal::MaximiseRefusal(QWidget &window)
    : QObject(&window)
    , m_window(window)
{
    window.installEventFilter(this);
    watchNativeWindow();
    whereGiven(windowParts.refuseNativeMaximise, window);
}

bool MaximiseRefusal::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::WinIdChange:
    case QEvent::Show:
        watchNativeWindow();
        break;
    case QEvent::WindowStateChange:
        // Asked through the widget, or granted by the window manager.
        if (m_window.windowState() & Qt::WindowMaximized)
            refuseAfterNextFrame();
        break;
    case QEvent::Paint:
        // The frame is handed to the window system once it is painted: the
        // refusal follows it.
        if (m_refusing)
            QMetaObject::invokeMethod(this, &MaximiseRefusal::refuse, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return false;
}

// The toolkit's Wayland title bar asks the native window directly, and the
// widget hears of it only once the compositor has granted it.
void MaximiseRefusal::watchNativeWindow()
{
    QWindow *nativeWindow = m_window.windowHandle();
    if (!nativeWindow || nativeWindow == m_nativeWindow)
        return;
    m_nativeWindow = nativeWindow;
    connect(nativeWindow, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (state == Qt::WindowMaximized)
            refuseAfterNextFrame();
    });
}

// A compositor grants the maximised state with a frame of the maximised size.
// A request to leave it that comes before that frame may be taken as already
// met (weston does so), and the window stays maximised: the refusal waits for
// the frame.
void MaximiseRefusal::refuseAfterNextFrame()
{
    m_refusing = true;
    m_window.update();
}

void MaximiseRefusal::refuse()
{
    if (!m_refusing)
        return;
    // The toolkit may have taken the compositor's grant and not yet told the
    // window of it (it tells through its queue of the window system's events):
    // withdrawn now, the grant would reach the window after, look like a new
    // one and be withdrawn again. Told first, it is withdrawn once.
    QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
    m_refusing = false;
    if (m_window.windowState() & Qt::WindowMaximized)
        m_window.setWindowState(m_window.windowState() & ~Qt::WindowMaximized);
    if (m_nativeWindow && m_nativeWindow->windowStates() & Qt::WindowMaximized)
        m_nativeWindow->setWindowStates(m_nativeWindow->windowStates() & ~Qt::WindowMaximized);
}

} // namespace kolvaro
