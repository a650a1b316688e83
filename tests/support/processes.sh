# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts that start programs: how they wait for one to
# be ready and how they end them. No wait is without a bound, and a program
# that does not end when asked is killed: a test run never hangs on one.

# running PID: the process exists and has not yet ended (a zombie has ended).
# Read with the shell's own builtins: on a loaded machine every command
# started costs time.
running() {
    local stat
    { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

# now_ms: milliseconds on the shell's own clock.
now_ms() {
    local now=${EPOCHREALTIME/[.,]/}
    echo $((now / 1000))
}

# any_running PID...: true while one of them runs.
any_running() {
    local pid
    for pid in "$@"; do running "$pid" && return 0; done
    return 1
}

# descendants PID: the process ids of every process below PID, children first.
descendants() {
    local child
    for child in $(pgrep -P "$1" 2>/dev/null); do
        echo "$child"
        descendants "$child"
    done
}

# end_processes PID...: asks each process, and every process below it, to
# end (SIGTERM), gives them $end_grace seconds (three unless set), then kills
# what is left (SIGKILL) and reaps the shell's own children. Returns within
# the grace and a second more, whatever the processes do.
end_processes() {
    local pid tree=() left=()
    for pid in "$@"; do
        [ -n "$pid" ] || continue
        tree+=("$pid")
        mapfile -t -O "${#tree[@]}" tree < <(descendants "$pid")
    done
    [ ${#tree[@]} -gt 0 ] || return 0
    kill -TERM "${tree[@]}" 2>/dev/null || true
    local deadline=$(($(now_ms) + ${end_grace:-3} * 1000))
    while any_running "${tree[@]}" && [ "$(now_ms)" -lt "$deadline" ]; do sleep 0.05; done
    for pid in "${tree[@]}"; do running "$pid" && left+=("$pid"); done
    if [ ${#left[@]} -gt 0 ]; then
        echo "processes: ${left[*]} did not end on SIGTERM within ${end_grace:-3} s; killed" >&2
        kill -KILL "${left[@]}" 2>/dev/null || true
        deadline=$(($(now_ms) + 1000))
        while any_running "${left[@]}" && [ "$(now_ms)" -lt "$deadline" ]; do sleep 0.05; done
    fi
    # Reaping a child that is gone returns at once; wait refuses other processes at once.
    for pid in "${tree[@]}"; do
        running "$pid" || wait "$pid" 2>/dev/null || true
    done
}

# end_descendants: ends every process still running below this shell.
end_descendants() {
    local pids
    mapfile -t pids < <(pgrep -P $$)
    end_processes "${pids[@]}"
}

# wait_until SECONDS WHAT COMMAND [ARG...]: runs COMMAND every twentieth of a
# second until it succeeds. Fails, saying what it waited for, once SECONDS
# have passed, also while COMMAND still runs: a COMMAND that blocks (a
# program that hangs, a D-Bus call nobody answers) is ended then. COMMAND runs
# in a subshell of its own, so a function sets no variable of the caller's;
# it gives the wait up at once by exiting with status $give_up.
give_up=125
# Its own variables carry a prefix: bash lets COMMAND see the locals of the
# function that runs it, and a plain name (probe, status) would hide the
# caller's variable of that name from COMMAND.
wait_until() {
    local _wait_seconds=$1 _wait_what=$2
    shift 2
    local _wait_deadline=$(($(now_ms) + _wait_seconds * 1000)) _wait_pid _wait_status _wait_checks=0 _wait_began
    while :; do
        _wait_began=$(now_ms)
        _wait_checks=$((_wait_checks + 1))
        "$@" &
        _wait_pid=$!
        while running "$_wait_pid" && [ "$(now_ms)" -lt "$_wait_deadline" ]; do sleep 0.02; done
        if running "$_wait_pid"; then
            end_grace=1 end_processes "$_wait_pid" 2>/dev/null
            # A check cut off at the deadline, or one that hung: how long it ran tells.
            echo "waited ${_wait_seconds} s for $_wait_what, in vain: its last check never returned" \
                "(check $_wait_checks, begun $(((_wait_deadline - _wait_began + 500) / 1000)) s before the deadline)" >&2
            return 1
        fi
        _wait_status=0
        wait "$_wait_pid" || _wait_status=$?
        [ "$_wait_status" -eq 0 ] && return 0
        if [ "$_wait_status" -eq "$give_up" ]; then
            echo "gave up waiting for $_wait_what" >&2
            return 1
        fi
        if [ "$(now_ms)" -ge "$_wait_deadline" ]; then
            echo "waited ${_wait_seconds} s for $_wait_what, in vain: $_wait_checks checks, the last with status $_wait_status" >&2
            return 1
        fi
        sleep 0.05
    done
}
