#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running the program need, builds the program
# alone (no tests, no benchmarks) and starts it with the arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh program
scripts/build.sh program
exec build/program/app/vortan "$@"
