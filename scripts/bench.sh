#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs every benchmark program; prints the median of ten
# repetitions of each benchmark. bench_process times whole processes:
# `vortan trains` against a program that only builds a QCoreApplication (its
# counter `ratio`, at most 1.3). bench_window_map times the window's start-up
# as whole processes on an Xvfb of its own: `vortan` until its main window is
# mapped, against a Qt hello window built and loaded the same way (its counter
# `ratio`, at most 1.5; `painted_ratio` the same up to the first frame;
# `paired_ratio` and `paired_painted_ratio` the medians of each pair's ratio).
# The repetitions of a program's benchmarks are interleaved, so that a load
# coming and going on the machine falls on all of them alike (a run and its
# floor stay comparable).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh default
ran=0
for b in build/default/bench/bench_*; do
    # The build folder also holds the programs' generated-code folders.
    [ -f "$b" ] && [ -x "$b" ] || continue
    QT_QPA_PLATFORM=offscreen "$b" --benchmark_repetitions=10 \
        --benchmark_enable_random_interleaving=true \
        --benchmark_report_aggregates_only=true "$@"
    ran=$((ran + 1))
done
if [ "$ran" -eq 0 ]; then
    echo "no benchmark program was built" >&2
    exit 1
fi
