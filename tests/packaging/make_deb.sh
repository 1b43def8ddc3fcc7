#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package with CPack into a fresh folder, for the tests that
# read it.
# Usage: make_deb.sh <build folder> <package folder>
set -euo pipefail
build="$1" folder="$2"
rm -rf "$folder"
mkdir -p "$folder"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$folder" >"$folder/cpack.log" 2>&1 ||
    { cat "$folder/cpack.log"; exit 1; }
