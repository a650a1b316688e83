#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# title_bar_fallback_test.sh KOLVARO PLUGIN
# Where the game's own title bar cannot be drawn (run it through
# support/wayland-session), the game leaves the toolkit's own in place and
# runs on, in each of these cases:
#   another-client    the toolkit's Wayland client is of another version than
#                     the one the plugin was built against (the same library
#                     under another version's file name, found first through
#                     LD_LIBRARY_PATH), as after a Qt update;
#   no-plugin         the game without its plugin folder beside it;
#   other-plugin      a plugin built against another version of the client.
# And where it can, the game installed as a distribution would (cmake
# --install, prefix /usr), which finds its plugin in its private folder,
# draws its own: the cases above fall back for their own reasons.
set -euo pipefail

game=$1
plugin=$2
. "$(dirname "$0")/support/window-checks.sh"
. "$(dirname "$0")/support/weston-log.sh"
wait_seconds=60 # a start on a loaded machine

other_wayland_client "$plugin" "$work/lib" || fail "the title bar plugin links the toolkit's Wayland client"

# The game copied into FOLDER, with the plugin beside it, if given, as built.
game_in() { # FOLDER [PLUGIN]
    mkdir -p "$1"
    cp "$game" "$1/kolvaro"
    if [ -n "${2:-}" ]; then
        mkdir -p "$1/kolvaro-plugins/wayland-decoration-client"
        cp "$2" "$1/kolvaro-plugins/wayland-decoration-client/"
    fi
}
game_in "$work/no-plugin"
# The plugin with another version in its metadata: in the metadata's CBOR,
# the field's name, the text's header byte, then the version, each of its
# digits made a 9.
other_plugin=$work/other-plugin-built/$(basename "$plugin")
mkdir -p "$(dirname "$other_plugin")"
perl -0777 -pe 's/(WaylandClient[\x63-\x77])([0-9]+\.[0-9]+\.[0-9]+)/$1 . ($2 =~ tr{0-8}{9}r)/e' \
    "$plugin" >"$other_plugin"
cmp -s "$plugin" "$other_plugin" && fail "no Wayland client version found in the plugin's metadata"
game_in "$work/other-plugin" "$other_plugin"
DESTDIR=$work/installed cmake --install "$(dirname "$game")" --prefix /usr >/dev/null
installed=$(find "$work/installed/usr" -type f -name kolvaro -perm -u+x)
[ -n "$installed" ] || fail "no game installed from $(dirname "$game")"

windows_named() { game_windows | wc -l; }
more_windows_named() { [ "$(windows_named)" -gt "$1" ]; }
drawn() { asked_more xdg_surface.set_window_geometry 0 && asked_more wl_surface.commit 1; }
# The newest window geometry, in $geometry, and its size, in $size.
read_frame() {
    geometry=$(request_arguments xdg_surface.set_window_geometry | tail -n1)
    size=${geometry#*, *, }
}
framed_as() { read_frame; [ "$size" = "$1" ]; } # SIZE

# The game's own frame, a border of 1 and a bar of 38 high, makes the window
# 552 x 415; the toolkit's another size, and none the bare 550 x 376 of the
# window's content.
while read -r case bar command; do
    windows=$(windows_named)
    eval "start $command"
    pid=$started_pid
    wait_for more_windows_named "$windows" || fail "$case: the game's window comes up"
    wait_for drawn || fail "$case: the game draws its window"
    if [ "$bar" = own ]; then
        # The wait runs its check apart: the frame is read here again.
        wait_for framed_as "552, 415" || { read_frame; fail "$case: the game's own title bar, 552 x 415; found $size"; }
        read_frame
        pass "$case: the game's own title bar, $geometry"
    else
        read_frame
        [ "$size" != "552, 415" ] || fail "$case: the game drew its own title bar"
        [ "$size" != "550, 376" ] || fail "$case: no title bar at all"
        pass "$case: the toolkit's own title bar, $geometry"
    fi
    running "$pid" || fail "$case: the game runs on"
    end_processes "$pid"
done <<CASES
installed      own       $installed
another-client toolkit's env LD_LIBRARY_PATH=$work/lib $game
no-plugin      toolkit's $work/no-plugin/kolvaro
other-plugin   toolkit's $work/other-plugin/kolvaro
CASES
