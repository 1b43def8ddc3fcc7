#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built project under /usr into a fresh staging folder.
# Usage: stage.sh <build folder> <staging folder>
set -euo pipefail
build="$1" stage="$2"
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
