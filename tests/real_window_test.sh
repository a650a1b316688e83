#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# real_window_test.sh KOLVARO
# The real program in a real X session (run it through support/x-session):
# driven with xdotool at its buttons' places and through the window manager
# with wmctrl, read with xprop, xwininfo and screenshots.
set -euo pipefail

game=$1
. "$(dirname "$0")/support/window-checks.sh"

start "$game"
pid=$started_pid
window=$(find_window)
framed() { [[ $(xprop -id "$window" _NET_FRAME_EXTENTS) == *=* ]]; }
wait_for framed || fail "the window manager frames the window"

# The window as the design has it.
expect "caption" "Kolvaro" "$(xdotool getwindowname "$window")"
expect "client size" "550x376" "$(info Width)x$(info Height)"

# Centred, frame and all, in the screen's work area.
read -r left right top bottom < <(numbers "$(xprop -id "$window" _NET_FRAME_EXTENTS | cut -d= -f2)")
read -r area_x area_y area_width area_height _ < <(numbers "$(xprop -root _NET_WORKAREA | cut -d= -f2)")
client_x=$(info 'Absolute upper-left X')
client_y=$(info 'Absolute upper-left Y')
frame_x=$((client_x - left)) frame_y=$((client_y - top))
centred_x=$((area_x + (area_width - (550 + left + right)) / 2))
centred_y=$((area_y + (area_height - (376 + top + bottom)) / 2))
near 1 "$frame_x" "$centred_x" && near 1 "$frame_y" "$centred_y" \
    || fail "centred: the frame is at $frame_x,$frame_y, the middle of the screen puts it at $centred_x,$centred_y"
pass "centred with its frame"

# Placed there before it was first shown: where it asked to be is where it is.
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
asked=$(echo "$hints" | sed -n 's/.*user specified location: \([0-9-]*\), \([0-9-]*\).*/\1,\2/p')
case "$hints" in
*'gravity: Static'*) expect "asked for its place before it was shown" "$client_x,$client_y" "$asked" ;;
*) expect "asked for its place before it was shown" "$frame_x,$frame_y" "$asked" ;;
esac

# Motif hints: functions and decorations without maximise, but with resizing.
motif_hints=$(xprop -id "$window" _MOTIF_WM_HINTS)
read -r flags functions decorations _ < <(numbers "$(echo "$motif_hints" | cut -d= -f2)")
flags=$((flags)) functions=$((functions)) decorations=$((decorations))
(( flags & 1 && !(functions & 1) && !(functions & 0x10) && functions & 0x2 && functions & 0x8 && functions & 0x20 )) \
    || fail "Motif functions: resize, minimise and close without maximise, found $functions"
(( flags & 2 && !(decorations & 1) && !(decorations & 0x40) && decorations & 0x4 && decorations & 0x20 )) \
    || fail "Motif decorations: resize handles and minimise box without maximise box, found $decorations"
pass "Motif hints without maximise"

# Never smaller than designed: the window manager is told, and a shrink is refused.
[[ $(xprop -id "$window" WM_NORMAL_HINTS) == *'minimum size: 550 by 376'* ]] \
    || fail "the window manager is told the smallest size, 550 x 376"
pass "the window manager is told the smallest size"
xdotool windowsize "$window" 300 200
# The window manager takes requests in order: once a later move is done, so is the shrink.
wmctrl -i -r "$window" -e "0,$((frame_x + 10)),$((frame_y + 10)),-1,-1"
moved() { [ "$(info 'Absolute upper-left X')" -ne "$client_x" ]; }
wait_for moved || fail "the window manager moves the window"
expect "client size after a shrink to 300 x 200" "550x376" "$(info Width)x$(info Height)"
client_x=$(info 'Absolute upper-left X')
client_y=$(info 'Absolute upper-left Y')

# Never left maximised, whichever way the window manager is asked to maximise
# it: the window manager grants it (openbox ignores the Motif hints), and the
# game takes it back at once, to its size and place. The sizes the window is
# given are read from its events as they come: it may be back before a
# property could be read.
start stdbuf -oL xev -id "$window" -event structure >>"$work/events" 2>/dev/null
spy_pid=$started_pid
# Ready once it hears the event the window manager sends for a request to keep the size.
watching() { xdotool windowsize "$window" 550 376; test -s "$work/events"; }
wait_for watching || fail "xev watches the window"
for ways in maximized_vert,maximized_horz maximized_vert maximized_horz; do
    : >"$work/events"
    wmctrl -i -r "$window" -b "add,$ways"
    granted() { awk -F'[ ,]+' '/ width [0-9]+, height [0-9]+/ {
                        for (i = 1; i < NF; i++) { if ($i == "width") w = $(i + 1); if ($i == "height") h = $(i + 1) }
                        if (w > 550 || h > 376) found = 1 }
                    END { exit !found }' "$work/events"; }
    wait_for granted || fail "maximised ($ways) by the window manager: the window is never larger"
    back() { [ "$(info Width)x$(info Height)+$(info 'Absolute upper-left X')+$(info 'Absolute upper-left Y')" \
               = "550x376+$client_x+$client_y" ] && [[ $(xprop -id "$window" _NET_WM_STATE) != *MAXIMIZED* ]]; }
    wait_for back || fail "after maximising ($ways): $(info Width)x$(info Height) at $(info 'Absolute upper-left X'),$(info 'Absolute upper-left Y'), not 550x376 at $client_x,$client_y; $(xprop -id "$window" _NET_WM_STATE)"
    pass "maximised ($ways) by the window manager: back at its size and place"
done
end_processes "$spy_pid"
expect "Motif hints after all that" "$motif_hints" "$(xprop -id "$window" _MOTIF_WM_HINTS)"

expect_hra_draws "a click on Hra" "$(number_boxes)" click Command1

# Resizable: enlarged, the background colour shows beyond the background picture.
xdotool windowsize "$window" 700 500
enlarged() { [ "$(info Width)x$(info Height)" = 700x500 ]; }
wait_for enlarged || fail "the window can be enlarged"
shot "$work/enlarged.png"
expect "background colour right of the background picture" "64,0,64" "$(pixel "$work/enlarged.png" 650 200)"
expect "background colour below the background picture" "64,0,64" "$(pixel "$work/enlarged.png" 300 450)"

# The close box, the rightmost button of the frame's title bar, ends the game with status 0.
frame=$(xwininfo -children -id "$window" | awk '/Parent window id/ { print $4 }')
read -r close_x close_y < <(xwininfo -tree -id "$frame" | awk '
    / 1[0-9]x1[0-9]\+[0-9]+\+[0-9]+ +\+[0-9]+\+[0-9]+$/ {
        split($NF, at, "+"); split($(NF-1), size, /[x+]/)
        if (at[2] > best) { best = at[2]; x = at[2] + int(size[1] / 2); y = at[3] + int(size[2] / 2) }
    }
    END { if (best) print x, y }')
[ -n "${close_x:-}" ] || fail "the frame has a close box"
xdotool mousemove "$close_x" "$close_y" click 1
wait_for_end "$pid" "the close box"
expect "exit status after the close box" 0 "$exit_status"
