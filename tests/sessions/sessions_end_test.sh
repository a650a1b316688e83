#!/usr/bin/env bash
# sessions_end_test.sh
# The test sessions end what they start, also what will not end when asked:
# a program that ignores SIGTERM is killed after the grace, and the session
# returns within its bound with its command's exit status.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
support=$here/../support
. "$support/processes.sh"

work=$(mktemp -d)
trap 'end_descendants; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }
within() { # seconds started_at what
    local took=$((SECONDS - $2))
    [ "$took" -le "$1" ] || fail "$3 took $took s, more than $1 s"
}

# end_processes: a child and its own child, both deaf to SIGTERM, are gone.
bash -c 'trap "" TERM; sleep 1000 & echo $! >"$1"; while :; do sleep 1; done' _ "$work/grandchild" &
child=$!
wait_until 10 "the child to start its own child" test -s "$work/grandchild"
grandchild=$(cat "$work/grandchild")
started=$SECONDS
end_grace=1 end_processes "$child" 2>"$work/ending.log"
within 10 "$started" "ending a child deaf to SIGTERM"
! running "$child" || fail "the child deaf to SIGTERM still runs"
! running "$grandchild" || fail "the child's own child still runs"
grep -q 'killed' "$work/ending.log" || fail "ending it did not say that it killed: $(cat "$work/ending.log")"
pass "a child deaf to SIGTERM, and its child, are killed after the grace"

# wait_until: a wait that runs out fails, saying what it waited for.
started=$SECONDS
if wait_until 1 "a thing that never comes" false 2>"$work/wait.log"; then
    fail "a wait that ran out succeeded"
fi
within 3 "$started" "a wait of one second"
grep -q 'a thing that never comes' "$work/wait.log" || fail "the wait did not say what it waited for"
pass "a wait that runs out fails and says what it waited for"

# A whole reader session whose speech server will not end returns, with its
# command's status, and the speech server is gone.
mkdir "$work/bin"
ln -s "$here/stubborn-speech-server" "$work/bin/speech-dispatcher"
export STUBBORN_PID_FILE=$work/speech-server
started=$SECONDS
status=0
PATH=$work/bin:$PATH "$support/x-session" "$here/../screen_reader/reader-session" sh -c 'exit 3' || status=$?
within 60 "$started" "the reader session"
[ "$status" -eq 3 ] || fail "the session ended with $status, not its command's 3"
[ -s "$STUBBORN_PID_FILE" ] || fail "the session never started the speech server"
! running "$(cat "$STUBBORN_PID_FILE")" || fail "the speech server deaf to SIGTERM outlived its session"
pass "a reader session with a speech server deaf to SIGTERM returns, and the server is gone"
