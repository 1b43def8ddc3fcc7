#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window starts without Qt's printing library and loads it, through the
# print library beside the window's, when the user first prints: the real
# program in a virtual X display managed by openbox, with no print server, so
# that the page is saved as a PDF file in the documents folder.
#
# Usage: print_library_test.sh PATH_TO_VORTAN
# Needs Xvfb, openbox, xdotool, xprop and xdpyinfo (x11-utils).
set -uo pipefail

program="${1:?usage: print_library_test.sh PATH_TO_VORTAN}"
main_title="Calcul des engrenages de filetage     V 2"

work=$(mktemp -d)
pids=()
source "$(dirname "$0")/../support/virtual_desktop.sh"
stop_all_at_exit program openbox xvfb

need_tools Xvfb openbox xdotool xprop xdpyinfo
[ -x "$program" ] || fail "no program at $program"

use_own_home
# No print server answers: the page goes to a file, never to a printer.
export CUPS_SERVER="$work/no-print-server.sock"
unset PRINTER LPDEST

start_desktop

"$program" >"$work/program.log" 2>&1 &
window_pid=$!
pids+=("$window_pid")
found() { [ -n "$(xdotool search --onlyvisible --pid "$window_pid" --name "^$main_title\$")" ]; }
wait_for "$long_wait" "the window appears" found
window=$(xdotool search --onlyvisible --pid "$window_pid" --name "^$main_title\$" | head -n 1)

# loaded LIBRARY: the window's process has the library mapped.
loaded() { grep -q "/$1" "/proc/$window_pid/maps"; }
loaded vortan-window.so || fail "the window's process has not loaded vortan-window.so"
! loaded libQt6PrintSupport.so || fail "the window started with Qt's printing library loaded"
! loaded vortan-print.so || fail "the window started with its print library loaded"

# A click on the print button, in the middle of it (2280, 8160 twips; 4335
# by 255), prints the page: with no printer, into the documents folder.
xdotool mousemove --window "$window" 296 552 click 1
saved() { compgen -G "$HOME/Documents/*.pdf" >/dev/null; }
wait_for "$long_wait" "the page is saved as a PDF file" saved
pdf=$(compgen -G "$HOME/Documents/*.pdf" | head -n 1)
[ "$(head -c 5 "$pdf")" = "%PDF-" ] || fail "$pdf is no PDF file"
loaded vortan-print.so || fail "the window printed without its print library"
loaded libQt6PrintSupport.so || fail "the print library did not bring Qt's printing library"
echo "1 passed, 0 failed"
