#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# title_bar_x11_test.sh KOLVARO
# On X (run it through support/x-session), with the game's title bar plugin
# built beside it: once the game's window is up, the game has mapped nothing
# of the Wayland title bar, neither the toolkit's Wayland client library nor
# the plugin, while the X platform plugin it loaded shows that the maps list
# what the game loads as it starts.
set -euo pipefail

game=$1
. "$(dirname "$0")/support/window-checks.sh"

start env -u XDG_SESSION_TYPE "$game"
pid=$started_pid
window=$(find_window)
maps=$work/maps
cp "/proc/$pid/maps" "$maps" || fail "the game's maps could not be read"
mapped() { awk '{ print $6 }' "$maps" | grep -o "[^/]*$1[^/]*$" | sort -u | tr '\n' ' ' | sed 's/ $//'; }

expect "the X platform plugin among the game's maps" libqxcb.so "$(mapped libqxcb)"
for library in libQt6WaylandClient kolvaro-title-bar libqwayland; do
    expect "no $library among the game's maps" "" "$(mapped "$library")"
done
end_processes "$pid"
