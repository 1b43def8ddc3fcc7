#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The other build types: everything built in Release (-O3) with the whole
# test suite, and in the empty build type that Debian's packaging uses, with
# the packaging checks.
# Usage: scripts/check-release.sh [ctest arguments for the Release suite ...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
ctest --preset release "$@"

plain=build/plain
cmake -S . -B "$plain" -G Ninja -DCMAKE_BUILD_TYPE= >/dev/null
cmake --build "$plain" -j "$(nproc)"
ctest --test-dir "$plain" -L packaging --output-on-failure -j 8
