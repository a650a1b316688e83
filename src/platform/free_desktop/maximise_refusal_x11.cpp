// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "free_desktop_parts.h"

#include "x11_properties.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>

#include <QtGui/qguiapplication_platform.h>

namespace kolvaro::free_desktop {

namespace {

// On X11 a window manager can maximise a window one way only, to the full
// height or the full width of the screen (openbox does on a middle or right
// click of its maximise button). The toolkit does not count that as
// maximised, so this watches the window manager's state property itself and
// asks for such a state to be taken back. The window fully maximised is left
// to MaximiseRefusal.
class HalfMaximiseRefusal : public QObject, public QAbstractNativeEventFilter
{
public:
    HalfMaximiseRefusal(QWidget &window, xcb_connection_t *connection)
        : QObject(&window)
        , m_window(window)
        , m_connection(connection)
        , m_state(x11::atom(connection, "_NET_WM_STATE"))
        , m_tall(x11::atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT"))
        , m_wide(x11::atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ"))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
        const auto window = static_cast<xcb_window_t>(m_window.internalWinId());
        if (!window || change->window != window || change->atom != m_state || m_state == XCB_ATOM_NONE)
            return false;

        const auto states = x11::property(m_connection, window, m_state, XCB_ATOM_ATOM, 64);
        if (x11::holds(states.get(), m_tall) != x11::holds(states.get(), m_wide)) {
            enum { remove = 0, fromApplication = 1 };
            x11::messageWindowManager(m_connection, window, m_state, {remove, m_tall, m_wide, fromApplication, 0});
        }
        return false;
    }

private:
    QWidget &m_window;
    xcb_connection_t *m_connection;
    xcb_atom_t m_state;
    xcb_atom_t m_tall;
    xcb_atom_t m_wide;
};

} // namespace

void refuseNativeMaximise(QWidget &window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *application = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t *connection = application ? application->connection() : nullptr)
        new HalfMaximiseRefusal(window, connection);
}

} // namespace kolvaro::free_desktop
