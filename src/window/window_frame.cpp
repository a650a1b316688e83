#include "window_frame.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <QtGui/qguiapplication_platform.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#endif

namespace kolvaro {

#if QT_CONFIG(xcb)
namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t atom(xcb_connection_t *connection, std::string_view name)
{
    ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, true, static_cast<uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

ReplyPointer<xcb_get_property_reply_t> property(xcb_connection_t *connection, xcb_window_t window,
                                                xcb_atom_t name, xcb_atom_t type, uint32_t length)
{
    return ReplyPointer<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, name, type, 0, length), nullptr));
}

bool windowManagerSupports(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t feature)
{
    const auto supported = property(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 1024);
    if (!supported || supported->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(supported.get()));
    return std::find(atoms, atoms + supported->value_len, feature) != atoms + supported->value_len;
}

// Asks the window manager for the frame it will give the window, through the
// desktop's _NET_REQUEST_FRAME_EXTENTS request, and waits briefly for the answer.
QMargins requestFrameExtents(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    if (!screen || request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE
        || !windowManagerSupports(connection, screen->root, request))
        return {};

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, false, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    // The window manager answers at once; the deadline only guards against one that never does.
    const QDeadlineTimer deadline(500);
    do {
        const auto reply = property(connection, window, extents, XCB_ATOM_CARDINAL, 4);
        if (reply && reply->format == 32 && reply->value_len == 4) {
            const auto *edge = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
            // left, right, top, bottom
            return QMargins(int(edge[0]), int(edge[2]), int(edge[1]), int(edge[3]));
        }
        QThread::usleep(500);
    } while (!deadline.hasExpired());
    return {};
}

} // namespace
#endif

QMargins expectedFrameMargins(QWidget &window)
{
#if QT_CONFIG(xcb)
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Other platforms, such as offscreen, may offer X11 too, without an xcb connection.
    if (x11 && x11->connection() && QGuiApplication::platformName() == QLatin1String("xcb")) {
        const auto id = static_cast<xcb_window_t>(window.winId());
        const QMargins native = requestFrameExtents(x11->connection(), id);
        const qreal ratio = window.devicePixelRatioF();
        return QMargins(qRound(native.left() / ratio), qRound(native.top() / ratio),
                        qRound(native.right() / ratio), qRound(native.bottom() / ratio));
    }
#endif
    // Windows derives the frame from the window's style once the native window exists.
    if (QGuiApplication::platformName() == QLatin1String("windows") && window.windowHandle())
        return window.windowHandle()->frameMargins();
    return {};
}

void placeCentred(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    window.winId(); // the native window, made now with the hints its frame depends on
    const QMargins frame = expectedFrameMargins(window);
    const QRect frameArea = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size().grownBy(frame),
                                                screen->availableGeometry());
    // setGeometry() places the client area, whatever the toolkit knows of the frame by now.
    window.setGeometry(QRect(frameArea.topLeft() + QPoint(frame.left(), frame.top()), window.size()));
}

} // namespace kolvaro
