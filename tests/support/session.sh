# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the session scripts (x-session, wayland-session, sway-session,
# weston-on-x, screen_reader/reader-session, windows/wine-session): what each
# of them does the same way.
#
# begin_session "$@" runs the session script again as the first process of a
# PID namespace of its own. When that process ends, however it ends, the
# kernel ends every process left in the namespace, also one that left the
# process tree (a daemon, a wineserver): so when the session's command ends,
# and when CTest kills the test at its TIMEOUT. The session's scratch folder
# $work is removed as the session ends, or, when the session was killed, by
# a watcher outside it that wakes once no process of the session is left.
# Programs started in the session make their temporary files in $work too.
# A session script may define session_ending, run before it ends the rest.
#
# start_session_bus gives the session a D-Bus session bus of its own: without
# one, the toolkit's D-Bus library starts a bus daemon that outlives it.
. "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

session_namespace=(unshare --pid --fork --kill-child --mount-proc)
[ "$(id -u)" -eq 0 ] || session_namespace+=(--map-current-user)

begin_session() {
    if [ "$$" -ne 1 ] && [ -z "${KOLVARO_SESSION_WORK:-}" ]; then
        if "${session_namespace[@]}" true 2>/dev/null; then
            work=$(mktemp -d)
            # The watcher reads until every process of the session has closed
            # the pipe's other end, which all of them hold.
            exec {session_alive}> >(setsid -f bash -c 'cat; rm -rf "$1" || { sleep 1; rm -rf "$1"; }' _ "$work" >/dev/null 2>&1)
            KOLVARO_SESSION_WORK=$work exec "${session_namespace[@]}" "$0" "$@"
        fi
        echo "session: no PID namespace here (${session_namespace[*]} failed); what leaves the process tree may outlive it" >&2
    fi
    work=${KOLVARO_SESSION_WORK:-$(mktemp -d)}
    unset KOLVARO_SESSION_WORK
    trap end_session EXIT
    # The first process of a namespace ignores signals it has no handler for.
    trap 'exit 143' TERM
    trap 'exit 130' INT
    export TMPDIR=$work/tmp
    mkdir "$TMPDIR"
}

end_session() {
    local status=$?
    trap - TERM INT
    if declare -F session_ending >/dev/null; then session_ending || true; fi
    end_descendants
    rm -rf "$work"
    exit "$status"
}

start_session_bus() {
    # In the foreground, so that it is the session's own child.
    dbus-daemon --session --address="unix:dir=$work" --nofork --nopidfile --print-address=4 4>"$work/bus" 2>"$work/bus.log" &
    local bus_pid=$!
    bus_ready() {
        running "$bus_pid" || { cat "$work/bus.log" >&2; exit "$give_up"; }
        test -s "$work/bus"
    }
    wait_until 60 "the session bus to tell its address" bus_ready
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
}
