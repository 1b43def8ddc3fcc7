#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program without its tests and makes
# its Debian package: build/program/vortan_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh package
cmake --preset program >/dev/null
cmake --build build/program -j "$(nproc)"
cpack -G DEB --config build/program/CPackConfig.cmake -B build/program
