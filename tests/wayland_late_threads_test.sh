#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# wayland_late_threads_test.sh WAYLAND_WINDOW_TEST
# The game ends on Wayland also when the toolkit's Wayland threads are late
# to run, as on a loaded machine. The in-process Wayland test, which plays and
# ends the game with "Konec", runs in a support/wayland-session of its own on
# one processor beside a busy loop, the two threads the toolkit reads the
# connection in at the idle scheduling class: they run only when the
# processor has nothing else to do, and the toolkit, closing the connection,
# can stop them while the one it stops first has yet to take the read
# prepared for it. The game ends all the same, with the test's status.
set -euo pipefail

test_program=$(realpath "$1")
session=$(dirname "$0")/support/wayland-session
. "$(dirname "$0")/support/window-checks.sh"

allowed=$(taskset -cp $$)
allowed=${allowed##*: }
cpu=${allowed%%[-,]*}
start taskset -c "$cpu" sh -c 'while :; do :; done'

# The test's two Wayland threads, found with the shell's own builtins: they
# are there from the toolkit's start to its end, about a second here.
parent() { local stat; { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1; stat=${stat##*) }; stat=${stat#* }; echo "${stat%% *}"; }
late_threads() { # SESSION_PID: both threads of its test found and set to the idle class
    local process task name threads=()
    for process in /proc/[0-9]*; do
        [[ $process/exe -ef $test_program ]] || continue
        process=${process#/proc/}
        # The test is the child of the session's script, the child of SESSION_PID.
        [ "$(parent "$(parent "$process")")" = "$1" ] || continue
        for task in /proc/"$process"/task/*; do
            { read -r name <"$task/comm"; } 2>/dev/null && [ "$name" = WaylandEventThr ] && threads+=("${task##*/}")
        done
    done
    [ ${#threads[@]} -eq 2 ] || { running "$1" || exit "$give_up"; return 1; }
    local thread
    for thread in "${threads[@]}"; do chrt --idle --pid 0 "$thread"; done
}
# The toolkit may take the read in time all the same: the game is started
# eight times so, each in a compositor of its own; a start that ends before
# its threads were seen is not counted.
late=0
for try in $(seq 20); do
    start "$session" taskset -c "$cpu" "$test_program"
    pid=$started_pid
    if wait_until 60 "the toolkit's two Wayland threads in the game" late_threads "$pid"; then
        wait_for_end "$pid" "\"Konec\", with the toolkit's Wayland threads late to run,"
        expect "the in-process test's status, its Wayland threads late" 0 "$exit_status"
        late=$((late + 1))
        [ "$late" -lt 8 ] || exit 0
    else
        wait_for_end "$pid" "\"Konec\""
        echo "start $try ended before its Wayland threads were seen"
    fi
done
fail "only $late of twenty starts of the game had their Wayland threads seen before they ended"
