#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# title_bar_bench.sh KOLVARO
# What the title bar costs on a compositor that draws none (run it through
# tests/support/wayland-session): one whole life of the game under callgrind,
# from its start to its first frame on weston, once with its own title bar
# and once with the toolkit's (the game started with its Wayland client under
# another version's name, as when Qt is updated and the game not rebuilt).
# Prints the instructions of making the bar (its plugin chosen and loaded,
# and the bar made), of drawing it, and of the whole life.
set -euo pipefail

game=$1
here=$(dirname "$0")
. "$here/../tests/support/window-checks.sh"
. "$here/../tests/support/weston-log.sh"
wait_seconds=120 # a start under callgrind

plugin=$(dirname "$game")/kolvaro-plugins/wayland-decoration-client/libkolvaro-title-bar.so
other_wayland_client "$plugin" "$work/other-client" || fail "the title bar plugin links the toolkit's Wayland client"

# The inclusive instructions of the functions whose names match PATTERN, summed.
inclusive() { # PROFILE PATTERN
    callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null \
        | awk -v pattern="$2" '$0 ~ pattern { gsub(",", "", $1); sum += $1 } END { printf "%.2f M", sum / 1e6 }'
}
total() { # PROFILE
    awk '/^summary:/ { printf "%.1f M", $2 / 1e6 }' "$1"
}

windows_named() { game_windows | wc -l; }
more_windows_named() { [ "$(windows_named)" -gt "$1" ]; }

one_life() { # NAME [ENVIRONMENT...]
    local profile=$work/$1.callgrind
    local windows
    windows=$(windows_named)
    start env "${@:2}" valgrind --tool=callgrind --callgrind-out-file="$profile" "$game" 2>"$work/$1.log"
    local pid=$started_pid
    wait_for more_windows_named "$windows" || fail "the game's window under callgrind ($1)"
    wait_for asked_more wl_surface.attach 0 || fail "the game's first frame under callgrind ($1)"
    sleep 1 # the frame's last requests
    end_processes "$pid"
    [ -s "$profile" ] || fail "no profile of the game's life ($1): $(tail -n 5 "$work/$1.log")"
    printf '%-20s made %s, drawn %s; the whole life %s\n' "$1" \
        "$(inclusive "$profile" 'QWaylandDecorationFactory::create|kolvaro::chooseOwnTitleBar')" \
        "$(inclusive "$profile" 'QWaylandAbstractDecoration::contentImage')" \
        "$(total "$profile")"
}

echo "title bar on Wayland, one life to the first frame on weston (callgrind instructions):"
one_life "the game's own"
one_life "the toolkit's" LD_LIBRARY_PATH="$work/other-client"
