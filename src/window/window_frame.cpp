#include "window_frame.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QWidget>

#include <QtGui/qguiapplication_platform.h>

#if QT_CONFIG(xcb)
#include "x11_properties.h"
#endif

namespace kolvaro {

#if QT_CONFIG(xcb)
namespace {

using namespace x11;

bool windowManagerSupports(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t feature)
{
    return holds(property(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 1024).get(), feature);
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

    messageWindowManager(connection, window, request, {});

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
    Q_UNUSED(window)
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
    // Once the native window exists, and until it is shown, move() places the client area.
    window.move(frameArea.topLeft() + QPoint(frame.left(), frame.top()));
}

} // namespace kolvaro
