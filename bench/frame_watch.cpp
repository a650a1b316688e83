// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_watch.h"

#include "x11_properties.h"

#include <xcb/xtest.h>

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace bench {

namespace {

// Keeps a table of top-level windows, m_windows, up to date from the X server's event stream and
// answers the bench's timing questions from it. Events come in through takeEvents or
// takeQueuedEvents, pass through handle, which updates the table, and are freed there; the waiting
// methods look at the table, take more events and look again. The painted flag is shared state:
// handle sets it, while waitForFrame and settledFrame clear it as they use it up. Taking events
// can erase an entry, so an entry must be looked up again after it.
template<typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Takes ownership of a reply that xcb allocated with malloc. A null reply, as after an error,
// gives an empty pointer, so callers test it before use.
template<typename Reply>
ReplyPtr<Reply> own(Reply *reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

} // namespace

// Pixels lie row by row: in a frame 550 wide, row 2, column 3 is index 2 * 550 + 3 = 1103. What
// lies past the right or bottom edge is left out, while width and height stay as asked for. The
// area's x and y must not be negative.
Frame Frame::crop(Rect area) const
{
    Frame part;
    part.width = area.width;
    part.height = area.height;
    for (int row = area.y; row < area.y + area.height && row < height; ++row)
        for (int column = area.x; column < area.x + area.width && column < width; ++column)
            part.pixels.push_back(pixels[static_cast<std::size_t>(row * width + column)]);
    return part;
}

FrameWatch::FrameWatch()
{
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_connection))
        throw std::runtime_error("cannot connect to the X display");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // The display string chooses the screen by number, and the iterator can only step forward to
    // it.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    m_root = screens.data->root;
    // The last valid pixel, counted from 0: a 1920 by 1080 screen gives (1919, 1079).
    m_corner = {static_cast<std::int16_t>(screens.data->width_in_pixels - 1),
                static_cast<std::int16_t>(screens.data->height_in_pixels - 1)};

    // These replies belong to the connection's own cache and must not be freed, unlike the ones
    // handed to own().
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(m_connection, &xcb_test_id);
    if (!damage || !damage->present || !xtest || !xtest->present)
        throw std::runtime_error("the X server lacks the DAMAGE or XTEST extension");
    // The server assigns extension event numbers at run time, so handle needs this base to
    // recognise a damage event.
    m_damageEvents = damage->first_event;
    // DAMAGE expects the client to announce its version before any other request of the extension.
    // The answer itself is not needed.
    free(xcb_damage_query_version_reply(
        m_connection, xcb_damage_query_version(m_connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));

    m_pidAtom = atom("_NET_WM_PID");
    m_protocolsAtom = atom("WM_PROTOCOLS");
    m_deleteWindowAtom = atom("WM_DELETE_WINDOW");

    // Reports windows created directly under the root from now on. A window that existed before
    // gets no create event and so never enters the table.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
}

// The 0 passed as only-if-exists makes the server create a name it does not know yet. A failed
// request gives 0, which is no atom.
xcb_atom_t FrameWatch::atom(std::string_view name)
{
    auto reply = own(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : 0;
}

FrameWatch::~FrameWatch()
{
    xcb_disconnect(m_connection);
}

void FrameWatch::watch(xcb_window_t window, int width, int height)
{
    // Selected before the program can map the window: mapping a top-level
    // window goes through the window manager, which is slower than this.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // A window manager may reparent the window into a frame of its own, after which the root's
    // selection no longer reports it. Selecting on the window itself keeps its map, resize and
    // destroy events coming.
    xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
    // Every drawing is reported, so the one that completes a frame always has
    // an event of its own, ahead of the reply to any later GetImage.
    xcb_damage_create(m_connection, xcb_generate_id(m_connection), window,
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // Starts from a clean entry, since the server may reuse the id of a destroyed window.
    m_windows[window] = Watched{};
    m_windows[window].width = width;
    m_windows[window].height = height;
    // Should it have been mapped already, the map would have gone unseen.
    auto attributes = own(xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
        m_windows[window].mapped = true;
}

// Applies one event to the table; the caller still owns the event. The time is when the bench took
// the event, not a server timestamp, so events taken in one batch share it.
void FrameWatch::handle(xcb_generic_event_t *event, Clock::time_point at)
{
    // The top bit only marks events sent by another client; without it both kinds compare alike.
    const std::uint8_t type = event->response_type & 0x7f;
    // The number is known only at run time, so it cannot be a case of the switch below.
    if (type == m_damageEvents + XCB_DAMAGE_NOTIFY) {
        const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
        const auto found = m_windows.find(damage->drawable);
        // Damage reported before the map is ignored, so firstPaintedAt cannot precede the window
        // being shown.
        if (found != m_windows.end() && found->second.mapped) {
            found->second.painted = true;
            found->second.paintedAt = at;
            if (!found->second.firstPaintedAt)
                found->second.firstPaintedAt = at;
        }
        return;
    }
    switch (type) {
    case XCB_CREATE_NOTIFY: {
        const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
        // Override-redirect windows, such as menus and tooltips, bypass the window manager and are
        // not watched.
        if (created->parent == m_root && !created->override_redirect)
            watch(created->window, created->width, created->height);
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto *configured = reinterpret_cast<xcb_configure_notify_event_t *>(event);
        if (const auto found = m_windows.find(configured->window); found != m_windows.end()) {
            found->second.width = configured->width;
            found->second.height = configured->height;
        }
        break;
    }
    case XCB_MAP_NOTIFY: {
        const auto *mapped = reinterpret_cast<xcb_map_notify_event_t *>(event);
        if (const auto found = m_windows.find(mapped->window); found != m_windows.end())
            found->second.mapped = true;
        break;
    }
    case XCB_UNMAP_NOTIFY: {
        const auto *unmapped = reinterpret_cast<xcb_unmap_notify_event_t *>(event);
        // Only the mapped flag changes: firstPaintedAt survives, so mapping the window again does
        // not start a new first paint.
        if (const auto found = m_windows.find(unmapped->window); found != m_windows.end())
            found->second.mapped = false;
        break;
    }
    case XCB_DESTROY_NOTIFY:
        m_windows.erase(reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window);
        break;
    default:
        break; // errors about windows gone meanwhile, and events of no interest
    }
}

// Handles at least one event and returns true, or returns false when none came. False can come
// before the deadline, as when a signal interrupts poll, which is why callers check the clock as
// well.
bool FrameWatch::takeEvents(Clock::time_point deadline)
{
    // Requests still in the output buffer would otherwise not reach the server while this sleeps,
    // and their events would not come.
    xcb_flush(m_connection);
    xcb_generic_event_t *event = xcb_poll_for_event(m_connection);
    if (!event) {
        // Rounded up, so 0.4 ms left waits 1 ms; rounded down it would be 0, and callers would
        // spin until the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd socket{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        if (poll(&socket, 1, static_cast<int>(left.count())) <= 0)
            return false;
        event = xcb_poll_for_event(m_connection);
    }
    if (xcb_connection_has_error(m_connection))
        throw std::runtime_error("lost the X display");
    const Clock::time_point at = Clock::now();
    handle(event, at);
    std::free(event);
    takeQueuedEvents(at);
    return true;
}

// Takes what xcb has already read and does not touch the socket. Reading a reply also queues the
// events the server sent ahead of it, so after a grab this finds the drawings reported before the
// picture.
void FrameWatch::takeQueuedEvents(Clock::time_point at)
{
    while (xcb_generic_event_t *event = xcb_poll_for_queued_event(m_connection)) {
        handle(event, at);
        std::free(event);
    }
}

// Asks the server once per window and keeps the answer. A missing property gives -1 and is not
// kept. The window must already be in the table, as operator[] would add it.
pid_t FrameWatch::pidOf(xcb_window_t window)
{
    Watched &watched = m_windows[window];
    if (!watched.pid) {
        // The length 1 counts 32-bit units, hence the check for 4 bytes.
        auto reply = own(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr));
        if (!reply || xcb_get_property_value_length(reply.get()) != 4)
            return -1; // not set yet: asked again at the next event
        watched.pid = static_cast<pid_t>(*static_cast<std::uint32_t *>(xcb_get_property_value(reply.get())));
    }
    return *watched.pid;
}

// Looks before it waits, so a window mapped earlier is found at once, even with the deadline
// already past.
std::optional<xcb_window_t> FrameWatch::waitForWindow(pid_t pid, Clock::time_point deadline)
{
    while (true) {
        std::vector<xcb_window_t> mapped;
        for (const auto &[window, watched] : m_windows)
            if (watched.mapped)
                mapped.push_back(window);
        for (xcb_window_t window : mapped)
            if (pidOf(window) == pid)
                return window;
        if (!takeEvents(deadline) && Clock::now() >= deadline)
            return std::nullopt;
    }
}

std::optional<Clock::time_point> FrameWatch::firstPaint(xcb_window_t window) const
{
    const auto found = m_windows.find(window);
    return found == m_windows.end() ? std::nullopt : found->second.firstPaintedAt;
}

// Gives an empty frame when the window is gone, the server refuses the picture or the data has an
// unexpected size. Callers must allow for that.
Frame FrameWatch::grab(xcb_window_t window)
{
    const auto found = m_windows.find(window);
    if (found == m_windows.end())
        return {};
    const auto width = static_cast<std::uint16_t>(found->second.width);
    const auto height = static_cast<std::uint16_t>(found->second.height);
    auto image = own(xcb_get_image_reply(
        m_connection, xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, width, height, ~0u),
        nullptr));
    Frame frame;
    const std::size_t count = std::size_t{width} * height;
    // Four bytes per pixel: 550 by 376 is 206800 pixels and 827200 bytes.
    if (!image || static_cast<std::size_t>(xcb_get_image_data_length(image.get())) != count * 4)
        return frame; // depths other than 24 and 32 bits are not met here
    frame.width = width;
    frame.height = height;
    frame.pixels.resize(count);
    std::memcpy(frame.pixels.data(), xcb_get_image_data(image.get()), count * 4);
    // The top byte is padding or alpha; clearing it lets frames be compared by colour alone.
    for (std::uint32_t &pixel : frame.pixels)
        pixel &= 0xffffff;
    return frame;
}

std::optional<Clock::time_point> FrameWatch::waitForFrame(xcb_window_t window, const FrameTest &done,
                                                          Clock::time_point deadline)
{
    if (const auto found = m_windows.find(window); found != m_windows.end())
        found->second.painted = false; // drawings from before are no answer
    // The answer if the first look already satisfies the test: the moment of the call, as no later
    // drawing was needed.
    Clock::time_point paintedAt = Clock::now();
    bool look = true;
    while (true) {
        if (look) {
            const bool isDone = done(grab(window));
            // A drawing reported while the picture was on its way may be the
            // one that completed it: then the frame counts from that report.
            takeQueuedEvents(Clock::now());
            const auto found = m_windows.find(window);
            if (found == m_windows.end())
                return std::nullopt;
            // A match counts only if no drawing was reported meanwhile. With a drawing at 100 ms
            // and another reported at 103 ms during the grab, the match is dropped, the window is
            // read again and the answer becomes 103 ms.
            if (isDone && !found->second.painted)
                return paintedAt;
        }
        // Waits only when no drawing is pending; otherwise the one found during the grab would sit
        // until some further event.
        if (!m_windows.at(window).painted && !takeEvents(deadline) && Clock::now() >= deadline)
            return std::nullopt;
        const auto found = m_windows.find(window);
        if (found == m_windows.end())
            return std::nullopt; // the program ended
        look = found->second.painted;
        if (look) {
            // Cleared before the next grab, so that a flag found set after it means a newer
            // drawing.
            found->second.painted = false;
            paintedAt = found->second.paintedAt;
        }
    }
}

// Each drawing restarts the quiet time: with 1500 ms of quiet and the last drawing at 200 ms, the
// grab comes at about 1700 ms. A window that is not drawn into at all is grabbed one quiet time
// after the call.
std::optional<Frame> FrameWatch::settledFrame(xcb_window_t window, Clock::duration quiet,
                                              Clock::time_point deadline)
{
    Clock::time_point lastPaint = Clock::now();
    while (Clock::now() < deadline) {
        // Events of other windows end this wait early too, so the clock is checked again before
        // the grab.
        takeEvents(std::min(lastPaint + quiet, deadline));
        const auto found = m_windows.find(window);
        if (found == m_windows.end())
            return std::nullopt;
        if (found->second.painted) {
            found->second.painted = false;
            lastPaint = found->second.paintedAt;
        } else if (Clock::now() >= lastPaint + quiet) {
            return grab(window);
        }
    }
    return std::nullopt;
}

Clock::time_point FrameWatch::click(xcb_window_t window, int x, int y)
{
    // XTEST moves the pointer in root coordinates, and the window may sit anywhere on the screen
    // or inside a frame.
    auto onRoot = own(xcb_translate_coordinates_reply(
        m_connection,
        xcb_translate_coordinates(m_connection, window, m_root, static_cast<std::int16_t>(x),
                                  static_cast<std::int16_t>(y)),
        nullptr));
    if (!onRoot)
        throw std::runtime_error("cannot place the click");
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, onRoot->dst_x, onRoot->dst_y, 0);
    xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // The press repaints the button; that is let pass before the release.
    pause(Clock::now() + std::chrono::milliseconds(80));
    xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(m_connection);
    // Read after the flush, so the time spent sending the release is not counted in the program's
    // response.
    return Clock::now();
}

void FrameWatch::parkPointer()
{
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, m_corner.first,
                        m_corner.second, 0);
    // No reply is awaited here, so without the flush the motion could stay in the buffer.
    xcb_flush(m_connection);
}

// takeEvents returns after each batch, hence the loop. Drawings taken here still set painted, and
// the next waitForFrame discards them.
void FrameWatch::pause(Clock::time_point until)
{
    while (Clock::now() < until)
        takeEvents(until);
}

void FrameWatch::close(xcb_window_t window)
{
    // As the window manager sends WM_PROTOCOLS messages (WM_DELETE_WINDOW: the close button).
    kolvaro::x11::sendClientMessage(m_connection, window, XCB_EVENT_MASK_NO_EVENT, window, m_protocolsAtom,
                                    {m_deleteWindowAtom, XCB_CURRENT_TIME});
}

// The entry goes with the destroy event, which the server also sends when a program ends and its
// windows are removed. A window not in the table counts as gone at once.
bool FrameWatch::waitForGone(xcb_window_t window, Clock::time_point deadline)
{
    while (m_windows.contains(window)) {
        if (!takeEvents(deadline) && Clock::now() >= deadline)
            return false;
    }
    return true;
}

} // namespace bench
