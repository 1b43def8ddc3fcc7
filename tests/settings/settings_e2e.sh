#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: the settings survive a real run of the program.
#
# Starts the built program in a virtual X display managed by openbox,
# switches to English, edits the gear list through its "modify" button and
# closes the window with the close box of its title bar. Starts it again,
# finds English and the edited gear list, edits the list once more and
# closes it with the window manager's close key (Alt+F4); the file then
# holds both edits. A third run on a table with a column named rowid starts
# in German, switches to English and closes: the file holds English.
#
# Usage: settings_e2e.sh PATH_TO_VORTAN
# Needs Xvfb, openbox, xdotool, xprop, xwininfo and xdpyinfo (x11-utils), sqlite3.
set -uo pipefail

program="${1:?usage: settings_e2e.sh PATH_TO_VORTAN}"
french_title="Calcul des engrenages de filetage     V 2"
english_title="Change gears for thread cutting     V 2"
german_title="Wechselräder für das Gewindeschneiden    V 2"

passed=0
work=$(mktemp -d)
pids=()

finish() {
    local status=$?
    if [ "$passed" -eq 1 ]; then
        echo "1 passed, 0 failed"
    else
        show_logs program openbox xvfb
        echo "0 passed, 1 failed"
        [ "$status" -eq 0 ] && status=1
    fi
    stop_all
    exit "$status"
}
trap finish EXIT

source "$(dirname "$0")/../support/virtual_desktop.sh"

need_tools Xvfb openbox xdotool xprop xwininfo xdpyinfo sqlite3
[ -x "$program" ] || fail "no program at $program"

# A home of its own: the settings file goes to $XDG_DATA_HOME/Vortan.
use_own_home
db="$XDG_DATA_HOME/Vortan/Agearset.db"

start_desktop

program_pid=""
window=""

program_window() {
    window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
framed() { xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '='; }
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
title_is() { [ "$(xdotool getwindowname "$window")" = "$1" ]; }
ended() { ! kill -0 "$program_pid" 2>/dev/null; }

# Starts the program; sets program_pid and window once the window manager
# has framed the window and given it the focus.
start_program() {
    "$program" >>"$work/program.log" 2>&1 &
    program_pid=$!
    wait_for "$long_wait" "the program's window appears" program_window
    wait_for "$long_wait" "openbox frames the window" framed
    xdotool windowactivate --sync "$window" >/dev/null 2>&1
    wait_for "$long_wait" "the window has the focus" active
}

# click_twips X Y: a left click at a point of the window's client area, in twips.
click_twips() {
    xdotool mousemove --sync --window "$window" $(($1 / 15)) $(($2 / 15)) click 1
}

# The centre of Gear_set(13) and of the two buttons of the gear list.
gear13_x=$((300 + 448 * 13 + 195)) gear13_y=$((1065 + 142))
mod_gear_x=$((5040 + 1327)) mod_gear_y=$((1860 + 157))
mod_fin_x=$((8340 + 1335)) mod_fin_y=$((1860 + 157))

# Waits for the program to end by itself, successfully.
expect_program_ends() {
    wait_for "$long_wait" "the program ends after the close request" ended
    wait "$program_pid"
    local code=$?
    [ "$code" -eq 0 ] || fail "the program ended with status $code"
}

# The close box of the title bar: openbox's layout puts it last, at the
# right end of the title bar, which is the top part of the frame.
click_close_box() {
    local info x y width left right top bottom
    info=$(xwininfo -id "$window")
    x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/^ *Width: *//p' <<<"$info")
    IFS=', ' read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS |
        sed 's/.*= //')
    [ "$top" -gt 4 ] || fail "the frame has no title bar (extents $left $right $top $bottom)"
    xdotool mousemove --sync $((x + width + right - top / 2 - 1)) $((y - top / 2)) click 1
}

stored() { sqlite3 -readonly "$db" "SELECT $1 FROM Vortan ORDER BY rowid LIMIT 1"; }

# First run: no settings file yet; French, the initial gear list.
start_program
title_is "$french_title" || fail "first start: title '$(xdotool getwindowname "$window")'"
[ -f "$db" ] || fail "the first start made no settings file at $db"
[ "$(stored 'Langue, G13')" = "1|0" ] || fail "first record: $(stored 'Langue, G13')"

# English: the round indicator of Option6 (1320, 480 in Frame3 at 120, 0).
click_twips $((120 + 1320 + 90)) $((480 + 97))
wait_for "$long_wait" "the title turns English" title_is "$english_title"
# The gear list: open it, replace Gear_set(13) by 24, close it.
click_twips "$mod_gear_x" "$mod_gear_y"
click_twips "$gear13_x" "$gear13_y"
xdotool key --clearmodifiers ctrl+a type --delay 20 "24"
click_twips "$mod_fin_x" "$mod_fin_y"
[ "$(stored 'Langue, G13')" = "1|0" ] || fail "written before closing: $(stored 'Langue, G13')"

click_close_box
expect_program_ends
[ "$(stored 'Langue, G13')" = "2|24" ] || fail "stored after closing: $(stored 'Langue, G13')"

# Second run: English from the start, and the box shows 24: a 0 typed at its
# end makes 240.
start_program
title_is "$english_title" || fail "second start: title '$(xdotool getwindowname "$window")'"
click_twips "$mod_gear_x" "$mod_gear_y"
click_twips "$gear13_x" "$gear13_y"
xdotool key --clearmodifiers End type --delay 20 "0"
click_twips "$mod_fin_x" "$mod_fin_y"

xdotool key --clearmodifiers alt+F4
expect_program_ends
[ "$(stored 'Langue, G13, G0')" = "2|240|30" ] ||
    fail "stored after the second run: $(stored 'Langue, G13, G0')"

# Third run: a column that takes the rowid's name must not hide the record.
sqlite3 "$db" "ALTER TABLE Vortan ADD COLUMN rowid TEXT; UPDATE Vortan SET rowid = 'r1', Langue = '3'"
start_program
title_is "$german_title" || fail "third start: title '$(xdotool getwindowname "$window")'"
click_twips $((120 + 1320 + 90)) $((480 + 97))
wait_for "$long_wait" "the title turns English" title_is "$english_title"
xdotool key --clearmodifiers alt+F4
expect_program_ends
[ "$(sqlite3 -readonly "$db" "SELECT Langue || '|' || rowid FROM Vortan")" = "2|r1" ] ||
    fail "stored with a column rowid: $(sqlite3 -readonly "$db" "SELECT Langue, rowid FROM Vortan")"

passed=1
