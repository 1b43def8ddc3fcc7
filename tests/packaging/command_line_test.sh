#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --version and --help need no display; an unknown option is refused.
# (tests/ui/chart/chart_option_test.sh starts the window with --chart.)
# Usage: command_line_test.sh <program> <version>
set -euo pipefail
program="$1" version="$2"
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
fail=0

out=$("${nodisplay[@]}" "$program" --version)
[ "$out" = "Vortan $version" ] || { echo "--version says: $out"; fail=1; }
out=$("${nodisplay[@]}" "$program" -v)
[ "$out" = "Vortan $version" ] || { echo "-v says: $out"; fail=1; }

help=$("${nodisplay[@]}" "$program" --help)
for word in "Usage:" "-h, --help" "-v, --version" "vortan trains"; do
    grep -qF -- "$word" <<<"$help" || { echo "--help does not show: $word"; fail=1; }
done

# An answer that cannot be written is a failure, not a success.
for option in --version --help; do
    status=0
    "${nodisplay[@]}" "$program" "$option" >/dev/full 2>/dev/null || status=$?
    [ "$status" -eq 74 ] || { echo "$option to a full output: status $status"; fail=1; }
done

# Without a display, a word that is no command and an unknown option are
# usage errors with the program's own message, not Qt's abort.
status=0
out=$("${nodisplay[@]}" "$program" trian --pitch 1mm 2>&1) || status=$?
[ "$status" -eq 64 ] || { echo "trian: status $status"; fail=1; }
grep -qF 'unknown command "trian"' <<<"$out" || { echo "trian: $out"; fail=1; }
status=0
out=$("${nodisplay[@]}" "$program" -style fusion --no-such-option 2>&1) || status=$?
[ "$status" -eq 64 ] || { echo "--no-such-option without a display: status $status"; fail=1; }
grep -qF "no-such-option" <<<"$out" || { echo "--no-such-option without a display: $out"; fail=1; }

# The commands need Qt Core alone: the program does not link Qt's window
# libraries, which only the window's own library loads.
if readelf -d "$program" | grep -E 'NEEDED.*Qt6(Gui|Widgets|PrintSupport|Network)'; then
    echo "the program links Qt's window libraries"; fail=1
fi

# An unknown option is refused once Qt has taken its own: -reverse is Qt's,
# and not read as -r -e -v (a --version).
status=0
out=$(QT_QPA_PLATFORM=offscreen "$program" -reverse --no-such-option 2>&1) || status=$?
[ "$status" -eq 64 ] || { echo "--no-such-option: status $status"; fail=1; }
grep -qF "no-such-option" <<<"$out" || { echo "--no-such-option: $out"; fail=1; }
exit $fail
