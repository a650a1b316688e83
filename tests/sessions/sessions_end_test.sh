#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# sessions_end_test.sh
# The test sessions end what they start, also what will not end when asked
# and what left their process tree, also when CTest kills them at their
# TIMEOUT: a program that ignores SIGTERM is killed after the grace, the
# session returns with its command's exit status, and nothing of it is left.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
support=$here/../support
. "$support/processes.sh"

work=$(mktemp -d)
trap 'end_descendants; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }
# A program that runs holds its lock: free once it is gone, wherever it ran.
gone() { flock -n "$1" true; }

# end_processes: a child and its own child, both deaf to SIGTERM, are gone.
bash -c 'trap "" TERM; sleep 1000 & echo $! >"$1"; while :; do sleep 1; done' _ "$work/grandchild" &
child=$!
wait_until 60 "the child to start its own child" test -s "$work/grandchild"
grandchild=$(cat "$work/grandchild")
end_grace=1 end_processes "$child" 2>"$work/ending.log"
! running "$child" || fail "the child deaf to SIGTERM still runs"
! running "$grandchild" || fail "the child's own child still runs"
grep -q 'killed' "$work/ending.log" || fail "ending it did not say that it killed: $(cat "$work/ending.log")"
pass "a child deaf to SIGTERM, and its child, are killed after the grace"

# wait_until: a wait that runs out fails, saying what it waited for, also
# while its check blocks, and the blocked check is ended.
if wait_until 1 "a thing that never comes" false 2>"$work/wait.log"; then
    fail "a wait that ran out succeeded"
fi
grep -q 'a thing that never comes' "$work/wait.log" || fail "the wait did not say what it waited for"
if wait_until 1 "a check that blocks" flock "$work/blocked" sleep 1000 2>"$work/blocked.log"; then
    fail "a wait whose check blocks succeeded"
fi
grep -q 'a check that blocks, in vain: its last check never returned' "$work/blocked.log" \
    || fail "the wait did not say that its check blocked: $(cat "$work/blocked.log")"
grep -q '(check 1, begun [01] s before the deadline)' "$work/blocked.log" \
    || fail "the wait did not say which check blocked, and for how long: $(cat "$work/blocked.log")"
gone "$work/blocked" || fail "the check that blocked still runs"
pass "a wait that runs out fails and says what it waited for, also while its check blocks"

# A check sees the caller's variables, whatever their names: none is hidden
# by one of the wait's own.
sees_callers() { [ "${!1}" = "the caller's" ]; }
for name in probe status deadline seconds what; do
    declare "$name=the caller's"
    wait_until 5 "the caller's $name" sees_callers "$name" 2>>"$work/names.log" \
        || fail "a check run by wait_until does not see the caller's \$name: $(cat "$work/names.log")"
done
pass "a check sees the caller's variables"

# A whole reader session whose speech server will not end returns, with its
# command's status, saying it killed the server, and the server is gone.
mkdir "$work/bin"
ln -s "$here/stubborn-speech-server" "$work/bin/speech-dispatcher"
export STUBBORN_LOCK_FILE=$work/speech-server
status=0
PATH=$work/bin:$PATH "$support/x-session" "$here/../screen_reader/reader-session" sh -c 'exit 3' \
    2>"$work/reader.log" || status=$?
[ "$status" -eq 3 ] || fail "the session ended with $status, not its command's 3: $(cat "$work/reader.log")"
[ -s "$STUBBORN_LOCK_FILE" ] || fail "the session never started the speech server"
grep -q 'did not end on SIGTERM.*killed' "$work/reader.log" \
    || fail "the session did not say that it killed the speech server: $(cat "$work/reader.log")"
gone "$STUBBORN_LOCK_FILE" || fail "the speech server deaf to SIGTERM outlived its session"
pass "a reader session with a speech server deaf to SIGTERM returns, and the server is gone"

# Killed as CTest kills a test at its TIMEOUT, with no chance to clean up:
# every program of the session is gone, also one that left its process tree
# as a daemon does, and so is every file it made.
killed_tmp=$work/killed-tmp
mkdir "$killed_tmp"
TMPDIR=$killed_tmp "$support/x-session" bash -c '
    setsid -f flock "$1/detached" sleep 1000
    flock "$1/child" sleep 1000 &
    touch "$TMPDIR/made" "$1/started"
    wait' _ "$work" &
session=$!
started() { [ -e "$work/started" ] && ! gone "$work/detached" && ! gone "$work/child"; }
wait_until 60 "the session to start its programs" started || fail "the session started its programs"
[ -n "$(ls -A "$killed_tmp")" ] || fail "the session made its folder where it was told"
kill -KILL "$session"
wait "$session" 2>/dev/null || true
wait_until 60 "the programs of the killed session to end" gone "$work/child" \
    || fail "a program of the killed session outlived it"
wait_until 60 "the program that left the killed session's tree to end" gone "$work/detached" \
    || fail "a program that left the killed session's process tree outlived it"
empty() { [ -z "$(ls -A "$1")" ]; }
wait_until 60 "the killed session's folder to go" empty "$killed_tmp" \
    || fail "the killed session left $(ls -A "$killed_tmp")"
pass "a session killed as CTest kills it leaves no program and no folder"
