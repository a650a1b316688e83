#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# real_window_test.sh KOLVARO.EXE WINDOW_PROBE.EXE [LINUX_KOLVARO]
# The Windows game under Wine in a real X session with a window manager (run
# it through support/x-session and wine-session): its window as Windows sees
# it (window_probe) and as the screen shows it, driven like a player with
# xdotool. Given the Linux game too, the two windows at start must show the
# same pictures in the same places; only the captions' lettering may differ,
# where Wine's fonts do.
set -euo pipefail
game=$1 probe=$2 linux_game=${3:-}
here=$(dirname "$0")
. "$here/../support/window-checks.sh"
probed() { # key
    awk -v key="$1" '$1 == key { $1 = ""; sub(/^ /, ""); print }' "$work/probe"
}

# The Linux game's window at start, for the comparison below.
if [ -n "$linux_game" ]; then
    linux_window_at_start "$linux_game" "$work/linux.png"
    wait_for sh -c '! xdotool search --onlyvisible --name "^Kolvaro\$" >/dev/null' || fail "the Linux game's window goes"
fi

start "$here/wine" "$game"
pid=$started_pid
window=$(find_window)
wait_for settled_shot "$work/windows.png" || fail "the game draws its window"
timeout -k 5 120 "$here/wine" "$probe" | tr -d '\r' > "$work/probe" || fail "Windows finds the window: $(cat "$work/probe")"

# The window as the design has it, on the screen and for Windows.
expect "caption" "Kolvaro" "$(xdotool getwindowname "$window")"
expect "client size on the screen" "550x376" "$(info Width)x$(info Height)"
expect "client size for Windows" "550x376" "$(probed client)"

# Centred, frame and all, in Windows' work area. Wine draws its caption 3
# pixels lower than the frame the toolkit works out from the window's style
# before the window is shown, and the window sits that much off-centre.
read -r left top right bottom <<<"$(probed frame)"
read -r area_left area_top area_right area_bottom <<<"$(probed workarea)"
near 1 $((left - area_left)) $((area_right - right)) && near 6 $((top - area_top)) $((area_bottom - bottom)) \
    || fail "centred: the frame is at $left,$top-$right,$bottom in the work area $area_left,$area_top-$area_right,$area_bottom"
pass "centred with its frame"

# Its icon: the game's, the carved seven, as the window manager gets it for
# the title bar and the task list (Wine hands Windows' icons on as _NET_WM_ICON).
average() { # ARGB cardinals of one icon: the average colour of its opaque pixels
    awk '{ a = int($1 / 16777216); if (a >= 128) { r += int($1 / 65536) % 256; g += int($1 / 256) % 256; b += $1 % 256; n++ } }
         END { if (n) printf "%d,%d,%d", r / n, g / n, b / n }'
}
icon_colour=$("$here/../support/picture-pixels" opaque-mean "$here/../../assets/pictures/kolvaro.ico")
xprop -id "$window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | cut -d= -f2 | tr ',' '\n' | tr -d ' ' | grep . > "$work/icons" \
    || fail "the window manager gets the window's icon"
icon_width=$(sed -n 1p "$work/icons") icon_height=$(sed -n 2p "$work/icons")
colour=$(sed -n "3,$((2 + icon_width * icon_height))p" "$work/icons" | average)
IFS=, read -r r g b <<<"$colour"
IFS=, read -r expected_r expected_g expected_b <<<"$icon_colour"
near 24 "$r" "$expected_r" && near 24 "$g" "$expected_g" && near 24 "$b" "$expected_b" \
    || fail "the window's ${icon_width}x$icon_height icon is the game's: its colour is $colour, the game's icon $icon_colour"
pass "the window's icon, ${icon_width}x$icon_height"

# A frame with a minimise box, resizable, and no way to maximise it.
expect "minimise box" 1 "$(probed minimize-box)"
expect "resizable frame" 1 "$(probed sizable)"
expect "maximise box" 0 "$(probed maximize-box)"
case "$(probed maximize-menu)" in
disabled | absent) pass "no Maximise in the window menu" ;;
*) fail "the window menu offers Maximise" ;;
esac

# The pictures and their places are those of the Linux window; the buttons'
# captions are left out, since they are lettered in whatever font Wine has.
if [ -n "$linux_game" ]; then
    without_captions=(-fill black)
    for button in Command1 Command2 Command3; do
        without_captions+=(-draw "$(covering "$button")")
    done
    convert "$work/linux.png" "${without_captions[@]}" "$work/linux-pictures.png"
    convert "$work/windows.png" "${without_captions[@]}" "$work/windows-pictures.png"
    differing=$(compare -metric AE -fuzz 2% "$work/linux-pictures.png" "$work/windows-pictures.png" \
                "$work/difference.png" 2>&1 || true)
    expect "pixels differing from the Linux window outside the captions" 0 "$differing"
fi

expect_hra_draws "a click on Hra" "$(number_boxes)" click Command1

# "Konec" ends the game with status 0.
click Command2
wait_for_end "$pid" "a click on Konec"
expect "exit status after Konec" 0 "$exit_status"
