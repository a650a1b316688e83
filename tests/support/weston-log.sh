# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that read weston's protocol log ($WESTON_LOG, written
# by support/wayland-session and support/weston-on-x): what the game's client
# asked of the compositor.

# Each game's window naming its application, one a line, the newest last.
game_windows() {
    grep -o 'client [^ ]* rq xdg_toplevel@[0-9]*\.set_app_id("cz\.kolvaro\.Kolvaro")' "$WESTON_LOG" 2>/dev/null || true
}
# The game's client: the newest that named its window's application.
game_client() { game_windows | tail -n1 | cut -d' ' -f2; }
# The arguments of each message of the game's client named NAME
# ("xdg_toplevel.move"), one a line: KIND rq for the requests it made, ev for
# the events the compositor sent it.
message_arguments() { # KIND NAME
    local client
    client=$(game_client)
    [ -n "$client" ] || return 0
    sed -n "s/.*client $client $1 ${2%%.*}@[0-9]*\.${2#*.}(\(.*\))$/\1/p" "$WESTON_LOG"
}
request_arguments() { message_arguments rq "$1"; } # NAME
requests() { request_arguments "$1" | wc -l; } # NAME: how often the game asked for it
event_arguments() { message_arguments ev "$1"; } # NAME
events() { event_arguments "$1" | wc -l; } # NAME: how often the game was sent it
# A folder holding the Wayland client PROGRAM links, under another version's
# file name: with it first on LD_LIBRARY_PATH, the game runs with a client
# that is not the version it was built against, as after a Qt update.
other_wayland_client() { # PROGRAM FOLDER
    local library
    library=$(ldd "$1" | awk '$1 == "libQt6WaylandClient.so.6" { print $3 }')
    [ -n "$library" ] || { echo "$1 links no libQt6WaylandClient" >&2; return 1; }
    mkdir -p "$2"
    cp "$(realpath "$library")" "$2/libQt6WaylandClient.so.6.99.0"
    ln -sf libQt6WaylandClient.so.6.99.0 "$2/libQt6WaylandClient.so.6"
}
asked_more() { [ "$(requests "$1")" -gt "$2" ]; } # NAME COUNT
