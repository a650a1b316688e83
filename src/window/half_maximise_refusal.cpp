/*
 * Filters native events for changes to the window's state property, reads the property afresh, and
 * messages the window manager if just one maximised direction is set. Without an X11 connection
 * the constructor installs no filter, so the object stays idle.
 */
#include "half_maximise_refusal.h"

#include "x11_properties.h"

#include <QGuiApplication>
#include <QWidget>

#include <QtGui/qguiapplication_platform.h>

namespace kolvaro {

HalfMaximiseRefusal::HalfMaximiseRefusal(QWidget &window)
    : QObject(&window)
    , m_window(window)
{
    auto *application = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    m_connection = application ? application->connection() : nullptr;
    if (!m_connection)
        return;
    m_state = x11::atom(m_connection, "_NET_WM_STATE");
    m_tall = x11::atom(m_connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    m_wide = x11::atom(m_connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool HalfMaximiseRefusal::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only marks an event sent by another client: 156 & 0x7f is 28, still a property
    // change.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
    // Unlike winId(), this creates no native window; it gives 0 until one exists.
    const auto window = static_cast<xcb_window_t>(m_window.internalWinId());
    if (!window || change->window != window || change->atom != m_state || m_state == XCB_ATOM_NONE)
        return false;

    const auto states = x11::property(m_connection, window, m_state, XCB_ATOM_ATOM, 64);
    // Tall alone differs from wide; both or neither compare equal, so the change that follows the
    // removal sends nothing more.
    if (x11::holds(states.get(), m_tall) != x11::holds(states.get(), m_wide)) {
        enum { remove = 0, fromApplication = 1 };
        x11::messageWindowManager(m_connection, window, m_state, {remove, m_tall, m_wide, fromApplication, 0});
    }
    return false;
}

} // namespace kolvaro
