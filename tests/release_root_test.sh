#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# release_root_test.sh RELEASE_ROOT_SCRIPT
# What tools/debian/release-root promises of a chroot, tried on a small root
# made here from this machine's own programs (no archive needed): a command
# runs inside with /proc, /dev and a /tmp of its own and the checkout's copy,
# its exit status comes back, a folder it made comes back when asked for, a
# root without a system is refused in one line,
# and when the script is interrupted every process started inside ends and
# no mount made for it is left on this machine.
set -euo pipefail
script=$(realpath "$1")
. "$(dirname "$0")/support/processes.sh"
[ "$(id -u)" -eq 0 ] || { echo "release root: needs root (chroot and mounts); skipped"; exit 77; }
unshare --mount --pid --fork true 2>/dev/null \
    || { echo "release root: no mount and PID namespaces here (unshare); skipped"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
started=()
# The root's folder is removed only once nothing is mounted in it.
cleanup() {
    end_processes "${started[@]}"
    if ! grep -qF " $work/" /proc/self/mountinfo; then rm -rf "$work"; fi
}
trap cleanup EXIT

# A root with a shell and the few programs the cases run, and their libraries.
root=$work/root
mkdir -p "$root"/usr/{bin,lib,lib64} "$root"/{proc,sys,dev,tmp,run,etc}
for link in bin lib lib64; do ln -s "usr/$link" "$root/$link"; done
for program in sh env sleep cat grep mkdir; do
    path=$(command -v "$program")
    cp -L "$path" "$root/usr/bin/"
    for library in $(ldd "$path" | grep -o '/[^ ]*'); do
        mkdir -p "$root$(dirname "$library")"
        cp -L "$library" "$root$library"
    done
done
source=$work/checkout
mkdir -p "$source/build"
echo "the checkout" >"$source/marked"
echo "a build folder" >"$source/build/left-out"

# The checkout's copy is there, build folders left out; /proc is the root's own.
inside=$("$script" --enter "$root" "$source" sh -c \
    'cat marked; [ -e build ] && echo "build folder copied"; grep -c " /proc " /proc/self/mountinfo')
[ "$(head -n 1 <<<"$inside")" = "the checkout" ] || fail "the checkout's copy is not where the command starts: $inside"
! grep -q "build folder copied" <<<"$inside" || fail "a build folder of the checkout was copied in"
[ "$(tail -n 1 <<<"$inside")" -ge 1 ] || fail "no /proc mounted in the root: $inside"
echo "release root: the checkout's copy, without its build folders, with a /proc of its own"

# Asked for, the folder the command made in the copy comes back into the
# checkout, in place of the checkout's own, and the command's status with it.
status=0
"$script" --bring-back build --enter "$root" "$source" \
    sh -c 'mkdir -p build && echo "made inside" >build/made && exit 4' || status=$?
[ "$status" -eq 4 ] || fail "the command exited with 4, the script with $status when bringing its folder back"
[ "$(cat "$source/build/made" 2>/dev/null)" = "made inside" ] || fail "the folder made inside did not come back"
[ ! -e "$source/build/left-out" ] || fail "the checkout's own folder was kept beside the one brought back"
echo "release root: the folder made inside comes back in place of the checkout's"

# The command's exit status comes back.
status=0
"$script" --enter "$root" "" sh -c 'exit 3' || status=$?
[ "$status" -eq 3 ] || fail "the command exited with 3, the script with $status"
echo "release root: the command's exit status comes back"

# A folder that holds no system is refused, saying why.
mkdir "$work/empty"
if message=$("$script" --enter "$work/empty" "" true 2>&1); then fail "a root without a system was entered"; fi
grep -q "holds no system" <<<"$message" || fail "a root without a system was refused without saying why: $message"
echo "release root: a folder without a system is refused in one line"

# Interrupted: every process inside ends and no mount is left behind.
marker=$((RANDOM % 9000 + 1000)).25
"$script" --enter "$root" "" sh -c "sleep $marker & sleep $marker" &
started+=($!)
inside_running() { pgrep -f "^sleep $marker\$" >/dev/null; }
wait_until 60 "the commands started in the root" inside_running || fail "the commands in the root never started"
kill -TERM "${started[0]}"
nothing_left() { ! inside_running; }
wait_until 60 "every process started in the root to end" nothing_left \
    || fail "processes started in the root outlived the interrupted script: $(pgrep -af "sleep $marker")"
! grep -qF " $root" /proc/self/mountinfo || fail "mounts in the root are left: $(grep -F " $root" /proc/self/mountinfo)"
echo "release root: interrupted, every process in it ended and no mount is left"
