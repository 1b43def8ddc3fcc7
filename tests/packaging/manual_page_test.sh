#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed manual page renders without a warning and documents the
# options and the commands.
# Usage: manual_page_test.sh <staging folder>
set -euo pipefail
page="$1/usr/share/man/man1/vortan.1.gz"
text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$1/man-warnings.txt")
if [ -s "$1/man-warnings.txt" ]; then
    echo "man reports:"; cat "$1/man-warnings.txt"; exit 1
fi
fail=0
for word in NAME SYNOPSIS DESCRIPTION OPTIONS COMMANDS "EXIT STATUS" FILES \
    --chart --help --version trains chart check --complete --series --pitches; do
    grep -qF -- "$word" <<<"$text" || { echo "the page does not show: $word"; fail=1; }
done
exit $fail
