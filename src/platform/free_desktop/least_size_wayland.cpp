// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "free_desktop_parts.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>
#include <QWindow>

namespace kolvaro::free_desktop {

namespace {

// On Wayland a window has the size its program gives it: the compositor only
// suggests one, and tells the minimum to the player's resizing alone. Qt's
// Wayland client up to 6.4 held the native window to its minimum size
// whatever size it was given, by the program or by the compositor; from
// Qt 6.8 on it takes any. A resize of the native window below its minimum is
// answered here with one to the size bounded by it, and goes no further: the
// widget sees only the answer. On X11 the window manager holds the window to
// its hints, and this does not act. Needed from Qt 6.8 on, for as long as
// its Wayland client lets a window be smaller than its minimum.
class LeastSize : public QObject
{
public:
    explicit LeastSize(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
        watchNativeWindow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window) {
            if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
                watchNativeWindow();
            return false;
        }
        if (watched != m_nativeWindow || event->type() != QEvent::Resize)
            return false;
        const QSize size = static_cast<QResizeEvent *>(event)->size();
        const QSize least = size.expandedTo(m_nativeWindow->minimumSize());
        if (least == size)
            return false;
        m_nativeWindow->resize(least);
        return true;
    }

private:
    void watchNativeWindow()
    {
        QWindow *nativeWindow = m_window.windowHandle();
        if (!nativeWindow || nativeWindow == m_nativeWindow)
            return;
        if (m_nativeWindow)
            m_nativeWindow->removeEventFilter(this);
        m_nativeWindow = nativeWindow;
        nativeWindow->installEventFilter(this);
    }

    QWidget &m_window;
    QPointer<QWindow> m_nativeWindow;
};

} // namespace

void keepLeastSize(QWidget &window)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        new LeastSize(window);
}

} // namespace kolvaro::free_desktop
