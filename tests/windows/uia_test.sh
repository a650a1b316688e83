#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# uia_test.sh KOLVARO.EXE UIA_CLIENT.EXE
# The Windows game under Wine as a blind player's screen reader has it,
# through UI Automation (uia_client): the window's children in reading order,
# as the roster names and places them, before and after each of three draws
# and after "i"; the focus followed through Tab; and each click's outcome
# announced in the words a reader must say, the same as on Linux. Wine 10
# does not pass notifications on to its clients: its UiaRaiseNotificationEvent
# writes its arguments to the game's log, and they are read from there. Run it
# through support/x-session and wine-session.
set -euo pipefail
game=$1 client=$2
here=$(dirname "$0")
. "$here/../support/window-checks.sh"

roster_place Label1 >/dev/null # reads the roster into $roster
# The roster's elements in a reader's order, a line each: order, name, kind,
# left, top, width, height, panel, words, split by tabs.
roster_by() {
    awk '{ words = $0; for (i = 1; i <= 8; i++) sub(/^[^ ]+ /, "", words); if (NF < 9) words = ""
           printf "%d\t%s\t%s\t%d\t%d\t%d\t%d\t%s\t%s\n", $7, $1, $6, $2, $3, $4, $5, $8, words }' "$roster" | sort -n
}
said_of() { roster_by | awk -F'\t' -v name="$1" '$2 == name { print $9 }'; }
in_panel() { roster_by | awk -F'\t' -v panel="$1" '$8 == panel { print $2 }'; }
play=$(said_of Command1) end=$(said_of Command2) about=$(said_of Command3)

log=$work/game.log
start env WINEDEBUG=-all,fixme+uiautomation "$here/wine" "$game" 2>"$log"
pid=$started_pid
window=$(find_window)
wait_for settled_shot "$work/start.png" || fail "the game draws its window"

windows_log="Z:${log//\//\\}"
cat >"$work/commands" <<EOF
tree start
click $play
notices $windows_log 1
tree draw1
click $play
notices $windows_log 2
tree draw2
click $play
notices $windows_log 3
tree draw3
tab
focus $end
tab
focus $about
click $about
notices $windows_log 4
tree about
click $end
EOF
timeout -k 5 480 "$here/wine" "$client" <"$work/commands" | tr -d '\r' >"$work/uia" \
    || fail "the UI Automation client: $(cat "$work/uia")"
wait_for_end "$pid" "a click on $end"
expect "exit status after $end" 0 "$exit_status"

# The notifications' words, one a line, as Wine's log writes the message:
# L"..." with \n, \r, \t, \", \\ and, for any other character that is not
# plain ASCII, \ and four hex digits.
grep UiaRaiseNotificationEvent "$log" | python3 -c '
import re, sys
short = {"n": "\n", "r": "\r", "t": "\t"}
for line in sys.stdin:
    found = re.search(r"L\"((?:[^\"\\]|\\.)*)\"", line)
    if not found:
        print("(no message in) " + line.strip())
        continue
    print(re.sub(r"\\(?:([0-9a-fA-F]{4})|(.))",
                 lambda m: chr(int(m.group(1), 16)) if m.group(1) else short.get(m.group(2), m.group(2)),
                 found.group(1)))
' >"$work/heard"

kind_type() { case $1 in button) echo 50000 ;; number) echo 50020 ;; picture) echo 50006 ;; esac; }
heard_line=0
# check_tree LABEL ELEMENT...: the tree read at LABEL holds these elements, in a
# reader's order, each of its kind, name or words and place in the roster.
check_tree() {
    local label=$1 window_type left top window_name
    shift
    IFS=$'\t' read -r _ _ window_type left top _ _ window_name \
        < <(awk -F'\t' -v l="$label" '$1 == "window" && $2 == l' "$work/uia")
    expect "$label: the window's control type" 50032 "$window_type"
    expect "$label: the window's name" Kolvaro "$window_name"
    local expected=() found=()
    local name kind ex ey ew eh words
    while IFS=$'\t' read -r _ name kind ex ey ew eh _ words; do
        for wanted in "$@"; do
            [ "$wanted" = "$name" ] || continue
            case $kind in
            button) expected+=("$(kind_type "$kind") $((ex + left)) $((ey + top)) $ew $eh name=$words") ;;
            number) expected+=("$(kind_type "$kind") $((ex + left)) $((ey + top)) $ew $eh number") ;;
            picture) expected+=("$(kind_type "$kind") $((ex + left)) $((ey + top)) $ew $eh words=$words") ;;
            esac
        done
    done < <(roster_by)
    # Tabs are whitespace to read: awk keeps the empty fields.
    mapfile -t found < <(awk -F'\t' -v l="$label" '$1 == "child" && $2 == l {
        place = $4 " " $5 " " $6 " " $7 " " $8
        if ($4 == 50000) print place " name=" $9
        else if ($4 == 50020 && $9 ~ /^[0-9]*$/) print place " number"
        else if ($4 == 50020) print place " name=" $9
        else print place " words=" $10 }' "$work/uia")
    expect "$label: the window's children, in a reader's order" "$(printf '%s\n' "${expected[@]}")" \
        "$(printf '%s\n' "${found[@]}")"
}
numbers_at() { awk -F'\t' -v l="$1" '$1 == "child" && $2 == l && $4 == 50020 { print $9 }' "$work/uia"; }
mapfile -t always < <(in_panel -)
mapfile -t rules < <(in_panel rules)
mapfile -t about_panel < <(in_panel about)
about_words=$(roster_by | awk -F'\t' '$8 == "about" && $9 != "" { print $9 }' | paste -sd ' ')

check_tree start "${always[@]}" "${rules[@]}"
echo "start: the numbers read $(numbers_at start | paste -sd ' ')"
for draw in draw1 draw2 draw3; do
    mapfile -t numbers < <(numbers_at "$draw")
    [[ "${numbers[*]}" =~ ^[0-9]+\ [0-9]+\ [0-9]+$ ]] || fail "$draw: three numbers in the boxes, not '${numbers[*]}'"
    echo "$draw: the numbers read ${numbers[*]}"
    # The task of the highest number that has one lies in front.
    task=
    for n in $(printf '%s\n' "${numbers[@]}" | sort -n); do
        [ -z "$(in_panel "task-$n")" ] || task=$(in_panel "task-$n")
    done
    if [ -n "$task" ]; then check_tree "$draw" "${always[@]}" "$task"; else check_tree "$draw" "${always[@]}" "${rules[@]}"; fi
    words="${numbers[0]}, ${numbers[1]}, ${numbers[2]}."
    [ -z "$task" ] || words+=" $(said_of "$task")"
    heard_line=$((heard_line + 1))
    expect "$draw: the notification's words" "$words" "$(sed -n "${heard_line}p" "$work/heard")"
done
for button in "$end" "$about"; do
    awk -F'\t' -v name="$button" '$1 == "focus" && $2 == name && $3 == 50000 { found = 1 } END { exit !found }' \
        "$work/uia" || fail "Tab brings the focus to the button $button: $(grep ^focus "$work/uia" | paste -sd ' ')"
    pass "Tab brings the focus to $button"
done
check_tree about "${always[@]}" "${about_panel[@]}"
expect "about: the notification's words" "$about_words" "$(sed -n 4p "$work/heard")"
# "Konec" ends the game: nothing is left to tell.
expect "what a click on $end announces" "" "$(sed -n '5,$p' "$work/heard")"
