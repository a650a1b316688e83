# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that drive a real window on an X display: how they
# report, wait, start and end the game, find its elements and read the window
# ($window, an X window id) and its pictures. The game's elements are found by
# the roster: $KOLVARO_PRINT_ROSTER names the program that prints it (run
# through $KOLVARO_ROSTER_RUNNER, if set, for a cross-built one).

. "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }
expect() { # what expected found
    [ "$2" = "$3" ] || fail "$1: expected $2, found $3"
    pass "$1"
}
# Waits up to $wait_seconds (a minute unless set: a loaded machine may need
# it, a passing test waits only as long as it takes) for a command to succeed.
wait_for() {
    wait_until "${wait_seconds:-60}" "$*" "$@"
}
# The outside programs that drive and read the window and its pictures, each
# call bounded: an X server that stops answering, or a picture tool that
# hangs, fails the check rather than hanging it.
for program in xdotool xprop xwininfo wmctrl import convert; do
    eval "$program() { timeout -k 5 60 $program \"\$@\"; }"
done

# The programs a test starts, ended by their process ids when it ends, and
# its scratch folder $work, removed: on a failure first copied to
# $KEEP_FAILED_WORK if set, to see the last screen the checks read.
work=$(mktemp -d)
started=()
end_started() {
    local status=$?
    end_processes "${started[@]}"
    if [ "$status" -ne 0 ] && [ -n "${KEEP_FAILED_WORK:-}" ]; then
        mkdir -p "$KEEP_FAILED_WORK" && cp -r "$work/." "$KEEP_FAILED_WORK/" || true
    fi
    rm -rf "$work"
    exit "$status"
}
trap end_started EXIT
start() { # COMMAND [ARG...]: started in the background; its id in $started_pid
    "$@" &
    started_pid=$!
    started+=("$started_pid")
}
# A game's window by its caption, or a failure saying so after a minute.
find_window() { # [xdotool search option...]
    local found
    found=$(timeout 60 xdotool search --sync --onlyvisible "$@" --name '^Kolvaro$' | head -n1) || true
    [ -n "$found" ] || fail "no window captioned Kolvaro showed up within a minute"
    echo "$found"
}
# Waits up to $wait_seconds for a started program to end; its exit status in $exit_status.
ended() { ! running "$1"; }
wait_for_end() { # PID what-ends-it
    wait_for ended "$1" || fail "$2 ends the game"
    exit_status=0
    wait "$1" || exit_status=$?
}

roster=$work/roster
roster_place() { # ELEMENT: left top width height
    [ -s "$roster" ] || ${KOLVARO_ROSTER_RUNNER:-} "${KOLVARO_PRINT_ROSTER:?the program that prints the roster}" \
        | tr -d '\r' >"$roster" || fail "the roster could not be read"
    awk -v name="$1" '$1 == name { print $2, $3, $4, $5; found = 1 } END { exit !found }' "$roster" \
        || fail "no $1 in the roster"
}
centre() { # ELEMENT: x y of its middle
    local x y width height
    read -r x y width height < <(roster_place "$1")
    echo "$((x + width / 2)) $((y + height / 2))"
}
# The three number boxes together, as an ImageMagick crop geometry.
number_boxes() {
    local x1 y1 _ x3 y3 w3 h3
    read -r x1 y1 _ _ < <(roster_place Label1)
    read -r x3 y3 w3 h3 < <(roster_place Label3)
    echo "$((x3 + w3 - x1))x$((y3 + h3 - y1))+$x1+$y1"
}
covering() { # ELEMENT: an ImageMagick rectangle over it
    local x y width height
    read -r x y width height < <(roster_place "$1")
    echo "rectangle $x,$y $((x + width - 1)),$((y + height - 1))"
}
click() { # ELEMENT: a left click in its middle
    local x y
    read -r x y < <(centre "$1")
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

near() { # tolerance a b: a and b differ by at most the tolerance
    [ $(($2 - $3)) -ge "-$1" ] && [ $(($2 - $3)) -le "$1" ]
}
info() { xwininfo -id "$window" | awk -F: -v key="$1" '$1 ~ key { gsub(/ /, "", $2); print $2 }'; }
numbers() { echo "$1" | grep -o '[0-9a-fx]\+' | tr '\n' ' '; echo; }
# Grabs without the time of the grab in the file: two grabs of the same
# pixels are the same bytes.
shot() { # file [crop]
    import -window "$window" ${2:+-crop "$2"} +repage -define png:exclude-chunks=date,time "$1"
}
pixel() { # file x y
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}
same_pictures() { cmp -s "$1" "$2" || [ "$(convert "$1" rgb:- | md5sum)" = "$(convert "$2" rgb:- | md5sum)" ]; }
# The window's picture (or the part CROP of it) once drawn: not one plain
# colour, and unchanged over grabs for a whole second, however long each grab
# takes on a loaded machine.
settled_shot() { # file [crop]
    local first=${1%.png}-first.png until
    shot "$first" ${2:+"$2"} && [ "$(convert "$first" -format '%k' info:)" -gt 1 ] || return 1
    until=$(($(now_ms) + 1000))
    while :; do
        shot "$1" ${2:+"$2"} && same_pictures "$first" "$1" || return 1
        [ "$(now_ms)" -lt "$until" ] || return 0
    done
}

# "Hra" draws: once the window (or the part CROP of it) has settled, ACTION
# changes it. HOW says what the action is.
expect_hra_draws() { # how crop action...
    local how=$1 crop=$2
    shift 2
    wait_for settled_shot "$work/before-hra.png" "$crop" || fail "the window settles before $how"
    "$@"
    drawn() { shot "$work/after-hra.png" "$crop" && ! same_pictures "$work/before-hra.png" "$work/after-hra.png"; }
    wait_for drawn || fail "$how draws numbers into the boxes"
    pass "$how draws"
}

linux_window_at_start() { # GAME FILE: the Linux game's window as it first settles, the game ended after
    start "$1"
    local pid=$started_pid
    window=$(find_window)
    wait_for settled_shot "$2" || fail "the Linux game draws its window"
    end_processes "$pid"
}
