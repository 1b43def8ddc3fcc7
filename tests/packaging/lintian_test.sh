#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's package checker finds no error and no warning in the package.
# Usage: lintian_test.sh <package folder> <version>
set -euo pipefail
folder="$1" version="$2"
deb=$(echo "$folder"/vortan_"$version"_*.deb)
[ -f "$deb" ] || { echo "no package vortan_${version}_*.deb in $folder"; ls "$folder"; exit 1; }
command -v lintian >/dev/null || { echo "lintian is not installed (scripts/setup.sh installs it)"; exit 1; }
# Tags of the levels below warning are shown but do not fail the test.
lintian --fail-on error,warning --display-info "$deb"
