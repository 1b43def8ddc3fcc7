#!/usr/bin/env bash
# Builds and runs the benchmarks; prints the median of ten repetitions each.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh default
for b in build/default/bench/bench_*; do
    QT_QPA_PLATFORM=offscreen "$b" --benchmark_repetitions=10 \
        --benchmark_report_aggregates_only=true "$@"
done
