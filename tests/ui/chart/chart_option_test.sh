#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# vortan --chart starts the window with its chart, and --help names the option.
# Usage: chart_option_test.sh <program>
set -euo pipefail
program="$1"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
fail=0

help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help)
grep -qF -- "--chart" <<<"$help" || { echo "--help does not show --chart"; fail=1; }

# The program runs until it is stopped: still running after two seconds (the
# status of timeout) is a start, a refused option ends it at once. A runtime
# folder of its own: no window of another run takes its chart request.
mkdir -m 700 "$home/runtime"
status=0
out=$(HOME="$home" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen timeout 2 \
    "$program" --chart 2>&1) || status=$?
[ "$status" -eq 124 ] || { echo "vortan --chart ended with status $status: $out"; fail=1; }
grep -qi "unknown option" <<<"$out" && { echo "--chart refused: $out"; fail=1; }
exit $fail
