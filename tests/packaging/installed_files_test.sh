#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the installed program is in the staging folder, and no other.
# Usage: installed_files_test.sh <staging folder> <list of files>
set -euo pipefail
stage="$1" list="$2"
expected=$(sort "$list")
found=$(cd "$stage/usr" && find . -type f -printf '%P\n' | sort)
if [ "$found" != "$expected" ]; then
    echo "installed files differ from $list (< expected, > installed):"
    diff <(echo "$expected") <(echo "$found") || true
    exit 1
fi
[ -x "$stage/usr/bin/vortan" ] || { echo "bin/vortan is not executable"; exit 1; }
echo "all $(echo "$expected" | wc -l) files installed"
