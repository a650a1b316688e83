#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# browser_test.sh ENGINE WEB_BUILD_FOLDER [LINUX_KOLVARO]
# The page as a player gets it: the browser build's folder served from
# 127.0.0.1 by tools/web/serve on a free port, played in one of Debian's
# browser engines, chromium, firefox or webkit (play_in_browser.py, engines.py),
# online and offline. Given the Linux game,
# its window at start is the picture the page's first frame must show (run
# it through support/x-session). Everything started here is ended by its
# process id when the test ends.
set -euo pipefail
engine=$1 web=$2 linux_game=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
wait_seconds=60
# A blind player's game alone (KOLVARO_PLAY=reader, play_in_browser.py) is one start of the page.
play_seconds=1500
[ "${KOLVARO_PLAY:-}" != reader ] || play_seconds=400
. "$here/../support/window-checks.sh"

reference=()
if [ -n "$linux_game" ]; then
    linux_window_at_start "$linux_game" "$work/linux.png"
    reference=("$work/linux.png")
fi
roster_place Command1 >/dev/null # the roster, written to $work/roster

# The browser, its driver and their helpers run below the player's process;
# the player starts and stops the static server itself (tools/web/serve), for
# the page must also start with the server gone.
start /usr/bin/python3 -u "$here/play_in_browser.py" "$engine" "$web" "$work" "$roster" "${reference[@]}"
player=$started_pid
wait_until "$play_seconds" "the player in the browser to finish" ended "$player" || fail "the page in $engine, in time"
status=0
wait "$player" || status=$?
if [ "$status" -ne 0 ]; then
    # The shots it took, for a look at what the browser showed.
    [ -z "${KOLVARO_KEEP_SHOTS:-}" ] || cp "$work"/*.png "$KOLVARO_KEEP_SHOTS/" 2>/dev/null || true
    fail "the page in $engine"
fi
pass "the page in $engine"
