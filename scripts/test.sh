#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs the whole test suite. The printing
# tests start and stop a print server of their own under the build tree.
# Usage: scripts/test.sh [preset [ctest arguments ...]]   (preset: default or sanitize)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
scripts/setup.sh
scripts/build.sh "$preset"
ctest --preset "$preset" "${@:2}"
