// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11_properties.h"

#include <algorithm>

namespace kolvaro::x11 {

// Reads properties and sends client messages over an xcb connection. Look-ups block until the
// server answers; their errors are dropped and show only as XCB_ATOM_NONE or a null reply, which
// holds() counts as no match. Messages go out without waiting for an answer.
xcb_atom_t atom(xcb_connection_t *connection, std::string_view name)
{
    ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, true, static_cast<uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// `length` counts 32-bit units from the start of the value, so 4 fetches at most 16 bytes and a
// longer value is cut there.
ReplyPointer<xcb_get_property_reply_t> property(xcb_connection_t *connection, xcb_window_t window,
                                                xcb_atom_t name, xcb_atom_t type, uint32_t length)
{
    return ReplyPointer<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, name, type, 0, length), nullptr));
}

bool holds(const xcb_get_property_reply_t *property, uint32_t value)
{
    // An unset property gives a reply of format 0, not a null one, so the format is checked too.
    if (!property || property->format != 32)
        return false;
    const auto *values = static_cast<const uint32_t *>(
        xcb_get_property_value(const_cast<xcb_get_property_reply_t *>(property)));
    return std::find(values, values + property->value_len, value) != values + property->value_len;
}

void sendClientMessage(xcb_connection_t *connection, xcb_window_t destination, uint32_t eventMask,
                       xcb_window_t window, xcb_atom_t type, const uint32_t (&data)[5])
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(std::begin(data), std::end(data), message.data.data32);
    xcb_send_event(connection, false, destination, eventMask, reinterpret_cast<const char *>(&message));
    // xcb buffers requests: unflushed, the message could wait here until some later call sends it.
    xcb_flush(connection);
}

void messageWindowManager(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t type,
                          const uint32_t (&data)[5])
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return;
    // Window managers select these events on the root, so this mask brings the message to them.
    sendClientMessage(connection, screen->root,
                      XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, window, type, data);
}

} // namespace kolvaro::x11
