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
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool HalfMaximiseRefusal::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
    const auto window = static_cast<xcb_window_t>(m_window.internalWinId());
    auto *application = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!window || change->window != window || !application || !application->connection())
        return false;

    xcb_connection_t *connection = application->connection();
    const xcb_atom_t state = x11::atom(connection, "_NET_WM_STATE");
    if (state == XCB_ATOM_NONE || change->atom != state)
        return false;
    const xcb_atom_t tall = x11::atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    const xcb_atom_t wide = x11::atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
    const auto states = x11::property(connection, window, state, XCB_ATOM_ATOM, 64);
    if (x11::holds(states.get(), tall) != x11::holds(states.get(), wide)) {
        enum { remove = 0, fromApplication = 1 };
        x11::messageWindowManager(connection, window, state, {remove, tall, wide, fromApplication, 0});
    }
    return false;
}

} // namespace kolvaro
