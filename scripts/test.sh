#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
# Usage: scripts/test.sh [preset]   (default or sanitize)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
scripts/setup.sh
scripts/start-cups.sh || echo "CUPS could not be started: the printing tests will say so."
scripts/build.sh "$preset"
ctest --preset "$preset"
