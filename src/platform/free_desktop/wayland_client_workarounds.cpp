// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "free_desktop_parts.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <dlfcn.h>

struct wl_display;

namespace kolvaro::free_desktop {

namespace {

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

// Qt 6.4's Wayland client counts a window whose frame callback is 100 ms late
// as hidden, and while it does, it acknowledges the compositor's
// configurations without the window geometry they ask for: a window
// acknowledged maximised with its normal geometry is then ended by weston
// with a protocol error (on a loaded machine, where the callback is late).
// Without the timeout, the window is never counted hidden for that. Set in the
// game's own environment, which it passes to no program, before the window
// is made, when the client reads it. Seen with Qt 6.4.2 (Debian 12); kept
// with Qt 6.8, whose client still has the timeout. Can go once no Qt the game
// builds with counts a late window hidden: RealWindow.OnWayland and
// RealWindow.EndsOnWaylandWithItsThreadsLate pass without it.
void workAroundLateFrameCallbacks()
{
    if (onWayland() && !qEnvironmentVariableIsSet("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT"))
        qputenv("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT", "0");
}

// Qt 6.4's Wayland client reads the connection in two threads of its own,
// each after a read prepared for it. Told to stop while a read that the main
// thread prepared for it is still unread, its event thread ends without it,
// and the other thread, reading, then waits for that read for ever: the
// toolkit never returns from closing the connection, and the game never ends
// (on a loaded machine, where the event thread is late to run). A round trip
// to the compositor ends only once every prepared read is done, and after it
// the main thread prepares none, handling no more events. Seen with Qt 6.4.2
// (Debian 12); RealWindow.EndsOnWaylandWithItsThreadsLate makes the threads
// late. Can go once that test passes without it on every Qt the game builds
// with.
void workAroundHangAtDisconnect()
{
    if (!onWayland())
        return;
    auto *display = static_cast<wl_display *>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
    // The library the toolkit's client uses, loaded by it: on X, nothing of Wayland is loaded.
    void *library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        return;
    using RoundTrip = int (*)(wl_display *);
    if (auto roundTrip = reinterpret_cast<RoundTrip>(dlsym(library, "wl_display_roundtrip")); roundTrip && display)
        roundTrip(display);
    dlclose(library);
}

} // namespace kolvaro::free_desktop
