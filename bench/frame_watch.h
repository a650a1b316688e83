// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "child_process.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bench {

struct Rect
{
    int x = 0, y = 0, width = 0, height = 0;
};

// A window's content as 0xRRGGBB pixels.
struct Frame
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool operator==(const Frame &) const = default;
    Frame crop(Rect area) const;
};

// Watches every top-level window on the X display from outside its program:
// when it is mapped and when the server has drawn into it (DAMAGE), what it
// shows (GetImage), and clicks into it (XTEST). It sees the program as the
// user does and needs nothing from it.
class FrameWatch
{
public:
    using FrameTest = std::function<bool(const Frame &)>;

    FrameWatch(); // on $DISPLAY; throws where the server lacks DAMAGE or XTEST
    ~FrameWatch();

    FrameWatch(const FrameWatch &) = delete;
    FrameWatch &operator=(const FrameWatch &) = delete;

    // The first window of process `pid` to be mapped, or none by the deadline.
    std::optional<xcb_window_t> waitForWindow(pid_t pid, Clock::time_point deadline);

    // When the window was first drawn into after it was mapped.
    std::optional<Clock::time_point> firstPaint(xcb_window_t window) const;

    // Looks at the window now and after each time it is drawn into, and gives
    // the moment of the drawing after which `done` holds for what it shows.
    std::optional<Clock::time_point> waitForFrame(xcb_window_t window, const FrameTest &done,
                                                  Clock::time_point deadline);

    // What the window shows once it has not been drawn into for `quiet`.
    std::optional<Frame> settledFrame(xcb_window_t window, Clock::duration quiet, Clock::time_point deadline);

    Frame grab(xcb_window_t window);

    // Presses and releases the first mouse button at (x, y) in the window;
    // gives the moment the release was sent.
    Clock::time_point click(xcb_window_t window, int x, int y);
    // Moves the pointer to the screen's far corner, away from every window:
    // a button under it would light up and change the frame a start ends on.
    void parkPointer();

    // Keeps taking events (so none pile up) until `until`.
    void pause(Clock::time_point until);

    // Asks the window to close, as its close button does (WM_DELETE_WINDOW).
    void close(xcb_window_t window);

    // Waits for the window to be destroyed.
    bool waitForGone(xcb_window_t window, Clock::time_point deadline);

private:
    struct Watched
    {
        bool mapped = false;
        bool painted = false; // drawn into since last looked at
        Clock::time_point paintedAt;
        std::optional<Clock::time_point> firstPaintedAt;
        std::optional<pid_t> pid;
        int width = 0;
        int height = 0;
    };

    bool takeEvents(Clock::time_point deadline);
    void handle(xcb_generic_event_t *event, Clock::time_point at);
    void takeQueuedEvents(Clock::time_point at);
    void watch(xcb_window_t window, int width, int height);
    pid_t pidOf(xcb_window_t window);
    xcb_atom_t atom(std::string_view name);

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    std::pair<std::int16_t, std::int16_t> m_corner{0, 0};
    xcb_atom_t m_pidAtom = 0;
    xcb_atom_t m_protocolsAtom = 0;
    xcb_atom_t m_deleteWindowAtom = 0;
    std::uint8_t m_damageEvents = 0;
    std::unordered_map<xcb_window_t, Watched> m_windows;
};

} // namespace bench
