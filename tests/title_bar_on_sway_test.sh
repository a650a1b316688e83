#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# title_bar_on_sway_test.sh KOLVARO
# On a compositor that draws the frames itself (run it through
# support/sway-session): the game asks for no frame of its own, sway decides
# for its frame, and the game's window is the bare 550 x 376 of its content,
# with no title bar drawn in. sway's own close ends the game with status 0.
set -euo pipefail

game=$1
. "$(dirname "$0")/support/window-checks.sh"

protocol=$work/protocol.log # the client's side of the protocol
WAYLAND_DEBUG=client start "$game" 2>"$protocol"
pid=$started_pid
# An object in the log is its interface and its id: "wl_buffer@14" up to
# libwayland 1.22, "wl_buffer#14" from 1.23.
object() { echo "$1[@#][0-9]+"; } # INTERFACE: its objects, as an extended regular expression
# The decoration mode sway set (2: the compositor's), then a buffer drawn after it.
decision="$(object zxdg_toplevel_decoration_v1)\.configure\(2\)"
decided() { grep -Eq "$decision" "$protocol"; }
wait_for decided || fail "sway says it draws the frame of the game's window"
pass "sway draws the frame"
buffers_after_decision() {
    sed -nE "/$decision/,\$p" "$protocol" \
        | sed -nE "s/.*$(object wl_shm_pool)\.create_buffer\(new id $(object wl_buffer), [0-9]+, ([0-9]+), ([0-9]+),.*/\1x\2/p"
}
drawn() { [ -n "$(buffers_after_decision)" ]; }
wait_for drawn || fail "the game draws its window under sway's frame"
# Not only the first buffer: the window as sway has it once shown, the size
# the game committed last, and every buffer drawn up to then.
shown_size() {
    timeout 20 swaymsg -s "$SWAY_IPC" -t get_tree | python3 -c '
import json, sys
def find(node):
    if node.get("app_id") == "cz.kolvaro.Kolvaro" and node.get("visible"):
        return "%dx%d" % (node["geometry"]["width"], node["geometry"]["height"])
    return next(filter(None, map(find, node.get("nodes", []) + node.get("floating_nodes", []))), None)
print(find(json.load(sys.stdin)) or "")'
}
shown() { [ -n "$(shown_size)" ]; }
wait_for shown || fail "sway shows the game's window"
expect "the game's window as sway shows it" 550x376 "$(shown_size)"
expect "every buffer the game drew under sway's frame" 550x376 "$(buffers_after_decision | sort -u | tr '\n' ' ' | sed 's/ $//')"

timeout 10 swaymsg -s "$SWAY_IPC" '[app_id="cz.kolvaro.Kolvaro"] kill' >/dev/null
wait_for_end "$pid" "sway's close"
expect "exit status after sway's close" 0 "$exit_status"
