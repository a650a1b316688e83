// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "free_desktop_parts.h"

#include "x11_properties.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include <QtGui/qguiapplication_platform.h>

#include <optional>

namespace kolvaro::free_desktop {

namespace {

using namespace x11;

bool windowManagerSupports(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t feature)
{
    return holds(property(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 1024).get(), feature);
}

// Asks the window manager for the frame it will give the window, through the
// desktop's _NET_REQUEST_FRAME_EXTENTS request. False where it does not take it.
bool sendFrameRequest(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!screen || request == XCB_ATOM_NONE || !windowManagerSupports(connection, screen->root, request))
        return false;

    messageWindowManager(connection, window, request, {});
    return true;
}

// The window manager's answer: the frame it has set on the window, if any yet.
std::optional<QMargins> frameExtents(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE)
        return std::nullopt;
    const auto reply = property(connection, window, extents, XCB_ATOM_CARDINAL, 4);
    if (!reply || reply->format != 32 || reply->value_len != 4)
        return std::nullopt;
    const auto *edge = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // left, right, top, bottom
    return QMargins(int(edge[0]), int(edge[2]), int(edge[1]), int(edge[3]));
}

QMargins waitForFrameExtents(xcb_connection_t *connection, xcb_window_t window)
{
    // The window manager answers at once; the deadline only guards against one that never does.
    const QDeadlineTimer deadline(500);
    do {
        if (const auto answer = frameExtents(connection, window))
            return *answer;
        QThread::usleep(500);
    } while (!deadline.hasExpired());
    return {};
}

// The display's connection where the game runs on X11: other platforms, such
// as offscreen, may offer X11 too, without an xcb connection.
xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection() && QGuiApplication::platformName() == QLatin1String("xcb"))
        return x11->connection();
    return nullptr;
}

} // namespace

void prepareFrame(QWidget &window)
{
    window.winId(); // the native window, made now with the hints its frame depends on
    if (xcb_connection_t *connection = x11Connection())
        sendFrameRequest(connection, static_cast<xcb_window_t>(window.winId()));
}

QMargins expectedFrameMargins(QWidget &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return {};
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Answered already where prepareFrame() asked while the window was built.
    std::optional<QMargins> native = frameExtents(connection, id);
    if (!native)
        native = sendFrameRequest(connection, id) ? waitForFrameExtents(connection, id) : QMargins();
    const qreal ratio = window.devicePixelRatioF();
    return QMargins(qRound(native->left() / ratio), qRound(native->top() / ratio),
                    qRound(native->right() / ratio), qRound(native->bottom() / ratio));
}

} // namespace kolvaro::free_desktop
