#!/usr/bin/env bash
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

# An unknown option is refused once Qt has taken its own: -reverse is Qt's,
# and not read as -r -e -v (a --version).
status=0
out=$(QT_QPA_PLATFORM=offscreen "$program" -reverse --no-such-option 2>&1) || status=$?
[ "$status" -eq 64 ] || { echo "--no-such-option: status $status"; fail=1; }
grep -qF "no-such-option" <<<"$out" || { echo "--no-such-option: $out"; fail=1; }
exit $fail
