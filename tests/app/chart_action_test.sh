#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry's chart action, `vortan --chart`, through real processes
# in a virtual X display managed by openbox:
# - with a window running, it opens the chart in that window and ends, and a
#   second request brings the same chart up again instead of a second one;
# - with none running, it starts the window with its chart, as it always
#   did, also where an ended window left its socket file behind.
#
# Usage: chart_action_test.sh PATH_TO_VORTAN
# Needs Xvfb, openbox, xdotool, xprop and xdpyinfo (x11-utils).
set -uo pipefail

program="${1:?usage: chart_action_test.sh PATH_TO_VORTAN}"
main_title="Calcul des engrenages de filetage     V 2"
chart_title="Tableau des filetages"

work=$(mktemp -d)
pids=()
source "$(dirname "$0")/../support/virtual_desktop.sh"
stop_all_at_exit first second program openbox xvfb

need_tools Xvfb openbox xdotool xprop xdpyinfo
[ -x "$program" ] || fail "no program at $program"

# A home and a runtime folder of its own: the window's socket lies in the
# runtime folder, so no program of the user's own session is reached.
use_own_home

start_desktop

# windows PID TITLE: how many visible windows of the process bear the title.
windows() {
    xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | wc -l
}
has_windows() { [ "$(windows "$1" "$2")" -eq "$3" ]; }
ended() { ! kill -0 "$1" 2>/dev/null; }
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# close_chart PID: closes the process's chart as a user does, with the window
# manager's close key.
close_chart() {
    local chart
    chart=$(xdotool search --all --onlyvisible --pid "$1" --name "^$chart_title\$" | head -n 1)
    xdotool windowactivate --sync "$chart" >/dev/null 2>&1
    wait_for "$long_wait" "the chart has the focus" active "$chart"
    xdotool key --clearmodifiers alt+F4
    wait_for "$long_wait" "the chart closes" has_windows "$1" "$chart_title" 0
}

# ask_for_chart LOG: runs `vortan --chart`, which must end by itself, at once
# and successfully, its request taken by the running window.
ask_for_chart() {
    local status=0
    timeout "$long_wait" "$program" --chart >>"$work/$1.log" 2>&1 || status=$?
    [ "$status" -eq 0 ] || fail "vortan --chart with a window running ended with status $status"
}

# A window runs, without its chart.
"$program" >"$work/first.log" 2>&1 &
first=$!
pids+=("$first")
wait_for "$long_wait" "the first window appears" has_windows "$first" "$main_title" 1
[ "$(windows "$first" "$chart_title")" -eq 0 ] || fail "the chart is open before it was asked for"

# It listens on a socket in the runtime folder that only the user may use.
socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'org.example.Vortan.chart.*')
[ -n "$socket" ] || fail "the window listens on no socket in $XDG_RUNTIME_DIR"
mode=$(stat -c %a "$socket")
[ "$mode" = 600 ] || fail "the window's socket has the mode $mode, not 600"

# The chart action opens the chart in it, and no second main window.
ask_for_chart second
wait_for "$long_wait" "the running window shows its chart" has_windows "$first" "$chart_title" 1
[ "$(xdotool search --onlyvisible --name "^$main_title\$" | wc -l)" -eq 1 ] ||
    fail "a second main window appeared"

# Asked again, the same chart comes up; a closed chart opens anew.
ask_for_chart second
sleep 0.5
has_windows "$first" "$chart_title" 1 || fail "a second request made $(windows "$first" "$chart_title") charts"
close_chart "$first"
ask_for_chart second
wait_for "$long_wait" "the closed chart opens again" has_windows "$first" "$chart_title" 1

# Killed, the window leaves its socket file behind. The chart action then
# starts a window with its chart, as with no window at all, and that window
# takes the requests over.
kill -KILL "$first"
wait_for "$long_wait" "the first window ends" ended "$first"
"$program" --chart >"$work/program.log" 2>&1 &
started=$!
pids+=("$started")
wait_for "$long_wait" "vortan --chart starts a window" has_windows "$started" "$main_title" 1
wait_for "$long_wait" "the started window shows its chart" has_windows "$started" "$chart_title" 1
kill -0 "$started" 2>/dev/null || fail "vortan --chart with no window running ended"
close_chart "$started"
ask_for_chart second
wait_for "$long_wait" "the new window takes the request" has_windows "$started" "$chart_title" 1
echo "1 passed, 0 failed"
