#!/usr/bin/env bash
# --version and --help need no display; an unknown option is refused; --chart
# starts the window with its chart.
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
for word in "Usage:" "-h, --help" "-v, --version" "--chart" "vortan trains"; do
    grep -qF -- "$word" <<<"$help" || { echo "--help does not show: $word"; fail=1; }
done

# An unknown option is refused once Qt has taken its own: -reverse is Qt's,
# and not read as -r -e -v (a --version).
status=0
out=$(QT_QPA_PLATFORM=offscreen "$program" -reverse --no-such-option 2>&1) || status=$?
[ "$status" -eq 64 ] || { echo "--no-such-option: status $status"; fail=1; }
grep -qF "no-such-option" <<<"$out" || { echo "--no-such-option: $out"; fail=1; }
# The window runs until it is stopped: still running after a few seconds, with
# a home of its own for its settings file.
home=$(mktemp -d)
status=0
HOME="$home" XDG_DATA_HOME="$home/data" QT_QPA_PLATFORM=offscreen \
    timeout 3 "$program" --chart >"$home/out.txt" 2>&1 || status=$?
[ "$status" -eq 124 ] || { echo "--chart: status $status"; cat "$home/out.txt"; fail=1; }
rm -rf "$home"
exit $fail
