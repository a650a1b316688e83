# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that read weston's protocol log ($WESTON_LOG, written
# by support/wayland-session and support/weston-on-x): what the game's client
# asked of the compositor.

# weston's protocol log, one message a line, tab-separated: CLIENT PID KIND
# OBJECT.MESSAGE ARGUMENTS, KIND rq for the requests a client made, ev for
# the events the compositor sent it, OBJECT its interface. weston 11 and later
# name each client's process ("client 0x5633125a8880 (PID 29) rq ..."),
# older ones only its address, which a later client may be given again: PID
# is then empty.
protocol_messages() {
    sed -nE 's/.*\] client ([^ ]+)( \(PID ([0-9]+)\))? (rq|ev) ([A-Za-z0-9_]+)[@#][0-9]+\.([A-Za-z0-9_]+)\((.*)\)$/\1\t\3\t\4\t\5.\6\t\7/p' \
        "$WESTON_LOG" 2>/dev/null || true
}
# Each game's window naming its application, one a line (CLIENT PID), the newest last.
game_windows() {
    protocol_messages | awk -F'\t' '$3 == "rq" && $4 == "xdg_toplevel.set_app_id" && $5 == "\"cz.kolvaro.Kolvaro\"" { print $1 "\t" $2 }'
}
# The game's client (CLIENT PID): where weston names processes, the one of the
# game the test started last ($started_pid, support/window-checks.sh), if it
# named its window's application; else the newest that named it.
game_client() {
    game_windows | awk -F'\t' -v pid="${started_pid:-}" '
        $2 != "" { processes = 1; if ($2 == pid) own = $0 }
        { newest = $0 }
        END { print processes ? own : newest }'
}
# The arguments of each message of the game's client named NAME
# ("xdg_toplevel.move"), one a line: KIND rq for the requests it made, ev for
# the events the compositor sent it.
message_arguments() { # KIND NAME
    local client
    client=$(game_client)
    [ -n "$client" ] || return 0
    protocol_messages | awk -F'\t' -v client="$client" -v kind="$1" -v name="$2" \
        '$1 "\t" $2 == client && $3 == kind && $4 == name { print $5 }'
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
