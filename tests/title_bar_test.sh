#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# title_bar_test.sh KOLVARO
# The game's own title bar on a compositor that draws none (run it through
# support/weston-on-x, at any WESTON_SCALE): seen on weston's screen, clicked
# and dragged with weston's own pointer, and what the game asked of weston
# read from its protocol log.
set -euo pipefail

game=$1
scale=${WESTON_SCALE:-1}
. "$(dirname "$0")/support/window-checks.sh"
. "$(dirname "$0")/support/weston-log.sh"

# weston redraws a whole 2x screen for every grab: slow on a loaded machine.
wait_seconds=120
grab_screen() { import -window root -define png:exclude-chunks=date,time "$1"; }
bar_colour='#ebebeb'   # the bar of the active window
screen=$work/screen.png
# What the checks read of a picture, each call bounded like the grabs.
pixels_program=$(dirname "$0")/support/picture-pixels
pixels() { timeout -k 5 60 "$pixels_program" "$@"; }

# The screen once drawn: unchanged over grabs for a whole second, however
# long each grab takes on a loaded machine.
settled_screen() {
    local until
    grab_screen "$work/first.png" || return 1
    until=$(($(now_ms) + 1000))
    while :; do
        grab_screen "$screen" && same_pictures "$work/first.png" "$screen" || return 1
        [ "$(now_ms)" -lt "$until" ] || return 0
    done
}
# The rows of the settled screen mostly of the bar's colour, in $work/rows.
# The window's first frame can come well after weston has configured it.
bar_rows() {
    settled_screen || return 1
    convert "$screen" -fill black +opaque "$bar_colour" -fill white -opaque "$bar_colour" "$work/mask.png"
    pixels rows "$work/mask.png" 90 >"$work/rows"
    [ -s "$work/rows" ]
}
# The bar on the screen, in the screen's pixels: its rows, and its ends where
# the bar's colour begins and ends on its middle row.
find_bar() {
    local rows
    wait_for bar_rows || fail "a settled screen with a title bar of the colour $bar_colour on it"
    # Read whole: piped to head, which ends after the first row, the rows
    # written after it would end the test by SIGPIPE.
    mapfile -t rows <"$work/rows"
    bar_top=${rows[0]}
    bar_height=${#rows[@]}
    [ "$((bar_top + bar_height - 1))" -eq "${rows[-1]}" ] || fail "the title bar's rows are not together"
    bar_middle=$((bar_top + bar_height / 2))
    read -r bar_left bar_right < <(pixels ends "$work/mask.png" "$bar_middle")
}
# The buttons: the runs of other colours across the bar a little below their
# top edge, right of the caption. Their middles in $button_x, one per button.
find_buttons() {
    local row=$((bar_top + 9 * scale)) from=$(((bar_left + bar_right) / 2 + 80 * scale))
    mapfile -t button_x < <(pixels runs "$work/mask.png" "$row" "$from" "$bar_right")
}

# A drag with weston's pointer, once weston has been asked to follow it:
# the press, the request it brings, the pointer's way in steps, the release.
drag() { # X Y DX DY REQUEST
    local before
    before=$(requests "$5")
    xdotool mousemove "$1" "$2" mousedown 1
    wait_for asked_more "$5" "$before" || { xdotool mouseup 1; return 1; }
    xdotool mousemove "$(($1 + $3 / 2))" "$(($2 + $4 / 2))" sleep 0.1 mousemove "$(($1 + $3))" "$(($2 + $4))" \
        sleep 0.1 mouseup 1
}

start "$game"
pid=$started_pid
wait_for asked_more xdg_surface.ack_configure 0 || fail "the game's window comes up on weston"
find_bar
find_buttons
plugin_mapped() { grep -q '/libkolvaro-title-bar\.so$' "/proc/$1/maps" && echo mapped || echo "not mapped"; }
expect "the title bar plugin among the game's maps" mapped "$(plugin_mapped "$pid")"

# Drawn for the output's scale: the client's buffers are at that scale, and
# the bar is that many times 36 pixels high on the screen.
if [ "$scale" -gt 1 ]; then
    wait_for asked_more wl_surface.set_buffer_scale 0 || fail "the game draws for the output's scale"
fi
expect "bar height on the screen" "$((36 * scale))" "$bar_height"
expect "bar width on the screen, from $bar_left to $bar_right" "$((550 * scale))" "$((bar_right - bar_left + 1))"
expect "buttons on the bar" 2 "${#button_x[@]}"

# A double click on the title asks for nothing but the moves its presses
# begin. Under load two clicks can reach the game too far apart to make a
# double click (the toolkit's 400 ms): the times weston stamped on the presses
# tell, and the clicks are tried again until they made one. A single click
# after it begins a move of its own, asked for after anything the double
# click asked for.
title_x=$((bar_left + 60 * scale))
press_times() { event_arguments wl_pointer.button | awk -F', ' '$4 == 1 { print $2 }'; }
for try in 1 2 3 4 5; do
    moves=$(requests xdg_toplevel.move)
    xdotool mousemove "$title_x" "$bar_middle" click --repeat 2 --delay 80 1
    wait_for asked_more xdg_toplevel.move "$((moves + 1))" || fail "each press on the title begins a move"
    apart=$(press_times | tail -n2 | awk 'NR == 1 { first = $1 } NR == 2 { print $1 - first }')
    [ "$apart" -ge 400 ] || break
    echo "the clicks of try $try reached the game $apart ms apart: not a double click"
done
[ "$apart" -lt 400 ] || fail "two clicks on the title reached the game as a double click, in five tries"
moves=$(requests xdg_toplevel.move)
xdotool click 1
wait_for asked_more xdg_toplevel.move "$moves" || fail "a click after the double click begins a move"
expect "maximise requests after a double click on the title, $apart ms apart" 0 "$(requests xdg_toplevel.set_maximized)"

# A drag on the title moves the window with the pointer: to the top left of
# the screen, below weston's panel, where the window has room to grow.
moves=$(requests xdg_toplevel.move)
dx=$((40 * scale - bar_left)) dy=$((60 * scale - bar_top))
drag "$title_x" "$bar_middle" "$dx" "$dy" xdg_toplevel.move \
    || fail "a drag on the title asks weston to move the window"
expected_place="$((bar_left + dx)),$((bar_top + dy))"
find_bar
expect "where a drag on the title took the bar" "$expected_place" "$bar_left,$bar_top"

# A drag on the right edge resizes the window, never below 550 x 376: weston
# asks for a narrower window, the game answers it, and the bar is read after.
edge_x=$((bar_right + scale - 1)) edge_y=$((bar_top + 200 * scale))
configures=$(events xdg_toplevel.configure)
drag "$edge_x" "$edge_y" "-$((100 * scale))" 0 xdg_toplevel.resize \
    || fail "a drag on the edge asks weston to resize the window"
narrower_asked() { # than the window with its frame, 552 wide
    event_arguments xdg_toplevel.configure | tail -n "+$((configures + 1))" \
        | awk -F', ' '$1 > 0 && $1 < 552 { found = 1 } END { exit !found }'
}
wait_for narrower_asked || fail "weston asks for a narrower window on a drag inwards on its right edge"
answered() { [ "$(event_arguments xdg_surface.configure | tail -n1)" = "$(request_arguments xdg_surface.ack_configure | tail -n1)" ]; }
wait_for answered || fail "the game answers weston's last resize"
find_bar
expect "bar width after a drag inwards on the right edge" "$((550 * scale))" "$((bar_right - bar_left + 1))"
drag "$edge_x" "$edge_y" "$((50 * scale))" 0 xdg_toplevel.resize \
    || fail "a second drag on the edge asks weston to resize the window"
wider() { find_bar; [ "$((bar_right - bar_left + 1))" -eq "$((600 * scale))" ]; }
wait_for wider || { find_bar; fail "a drag outwards on the right edge makes the window 50 wider; its bar is $((bar_right - bar_left + 1)) wide"; }
pass "resized by its edge, never below its least size"
find_bar
find_buttons

# The close button ends the game, with status 0.
xdotool mousemove "${button_x[1]}" "$bar_middle" click 1
wait_for_end "$pid" "the title bar's close button"
expect "exit status after the close button" 0 "$exit_status"

# The minimise button asks weston to minimise the window.
start "$game"
pid=$started_pid
minimised=$(requests xdg_toplevel.set_minimized)
wait_for asked_more xdg_surface.ack_configure 0 || fail "the game's window comes up on weston again"
find_bar
find_buttons
xdotool mousemove "${button_x[0]}" "$bar_middle" click 1
wait_for asked_more xdg_toplevel.set_minimized "$minimised" || fail "the minimise button asks weston to minimise the window"
pass "minimised by its button"
