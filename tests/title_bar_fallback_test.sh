#!/usr/bin/env bash
# title_bar_fallback_test.sh KOLVARO
# The game with a toolkit's Wayland client of another version than the one it
# was built against (run it through support/wayland-session): it leaves the
# toolkit's own title bar in place and runs on. The other version is the same
# library under another version's file name, found first through
# LD_LIBRARY_PATH.
set -euo pipefail

game=$1
. "$(dirname "$0")/support/window-checks.sh"
. "$(dirname "$0")/support/weston-log.sh"

other_wayland_client "$game" "$work/lib" || fail "the game links the toolkit's Wayland client"

LD_LIBRARY_PATH=$work/lib start "$game"
pid=$started_pid
drawn() { asked_more xdg_surface.set_window_geometry 0 && asked_more wl_surface.commit 1; }
wait_for drawn || fail "the game's window comes up with another version of the Wayland client"
# The game's own frame makes the window 552 x 414; the toolkit's another size,
# and none the bare 550 x 376 of the window's content.
geometry=$(request_arguments xdg_surface.set_window_geometry | tail -n1)
size=${geometry#*, *, }
[ "$size" != "552, 414" ] || fail "the game drew its own title bar with a Wayland client it was not built for"
[ "$size" != "550, 376" ] || fail "no title bar at all with a Wayland client the game was not built for"
pass "the toolkit's own title bar, $geometry"
running "$pid" || fail "the game runs on"
pass "the game runs on"
