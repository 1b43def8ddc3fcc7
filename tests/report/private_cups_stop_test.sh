#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The stop action of private_cups.sh ends only the server that its folder
# started: a pid file naming any other process, or no pid file, stops nothing.
set -euo pipefail
script="$(dirname "$0")/private_cups.sh"
source "$(dirname "$0")/../support/long_wait.sh"
folder="$(mktemp -d)"
other=""
cleanup() {
    [ -n "$other" ] && kill "$other" 2>/dev/null || true
    rm -rf "$folder"
}
trap cleanup EXIT

"$script" stop "$folder" || { echo "stop without a pid file failed"; exit 1; }

# A process of the same user that outlives the stop action however slow it is.
sleep "$long_wait" &
other=$!
echo "$other" >"$folder/cupsd.pid"
"$script" stop "$folder"
if ! kill -0 "$other" 2>/dev/null; then
    echo "stop ended process $other, which is not the folder's print server"
    exit 1
fi
echo "a process that is not the folder's server was left running"
