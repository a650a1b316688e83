// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace kolvaro::x11 {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

// The atom of an existing name; XCB_ATOM_NONE where the server knows no such name.
xcb_atom_t atom(xcb_connection_t *connection, std::string_view name);

ReplyPointer<xcb_get_property_reply_t> property(xcb_connection_t *connection, xcb_window_t window,
                                                xcb_atom_t name, xcb_atom_t type, uint32_t length);

// Whether a property of 32-bit values holds `value`.
bool holds(const xcb_get_property_reply_t *property, uint32_t value);

// Sends `destination` a client message of `type` about `window`, for the
// listeners `eventMask` names (none: the destination's own program).
void sendClientMessage(xcb_connection_t *connection, xcb_window_t destination, uint32_t eventMask,
                       xcb_window_t window, xcb_atom_t type, const uint32_t (&data)[5]);

// Sends the root window a message for the window manager about `window`.
void messageWindowManager(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t type,
                          const uint32_t (&data)[5]);

} // namespace kolvaro::x11
