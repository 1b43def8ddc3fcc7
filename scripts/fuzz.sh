#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# libFuzzer on the lathe profiles: the JSON import and the reading of a
# lathes file, each for RUNS runs (ten million unless given), split over
# FUZZ_JOBS processes (6 unless given). Built with clang in build/fuzz; the
# corpora start from fuzz/corpus (valid files) and grow under build/fuzz/run.
# Names after RUNS choose the harnesses (both unless given).
#   scripts/fuzz.sh [RUNS [lathe_json_fuzz] [lathe_store_fuzz]]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-10000000}
shift $(( $# > 0 ? 1 : 0 ))
harnesses=("${@:-lathe_json_fuzz}")
[ $# -gt 0 ] || harnesses+=(lathe_store_fuzz)
jobs=${FUZZ_JOBS:-6}
per_job=$(( (runs + jobs - 1) / jobs ))

CXX=clang++ cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz -j 8

run=build/fuzz/run
rm -rf "$run"
mkdir -p "$run/json" "$run/store"
cp fuzz/corpus/lathe_json/*.json "$run/json/"
build/fuzz/make_store_corpus "$run/store" fuzz/corpus/lathe_json/*.json

# The store's harness writes its file once a run: in memory where there is /dev/shm.
files=$(mktemp -d "$( [ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/vortan-fuzz.XXXXXX")
trap 'rm -rf "$files"' EXIT
export VORTAN_FUZZ_DIR=$files

fuzz() { # harness corpus max_len
    local harness=$1 corpus=$2 max_len=$3
    (cd "$run" && "../$harness" -runs="$per_job" -jobs="$jobs" -workers="$jobs" \
        -dict=../../../fuzz/lathe.dict -max_len="$max_len" -print_final_stats=1 "$corpus" \
        >"$harness.out" 2>&1) || { tail -40 "$run"/fuzz-*.log; exit 1; }
    local total seconds
    total=$(grep -h '^Done [0-9]* runs' "$run"/fuzz-*.log | awk '{s += $2} END {print s}')
    seconds=$(grep -h '^Done [0-9]* runs' "$run"/fuzz-*.log | awk '{if ($5 > m) m = $5} END {print m + 0}')
    echo "$harness: $total runs in $seconds s on $jobs processes, no crash, no sanitizer report"
    mkdir -p "$run/logs-$harness" && mv "$run"/fuzz-*.log "$run/logs-$harness/"
}

for harness in "${harnesses[@]}"; do
    case $harness in
    lathe_json_fuzz) fuzz lathe_json_fuzz json 4096 ;;
    lathe_store_fuzz) fuzz lathe_store_fuzz store 8192 ;;
    *) echo "no harness $harness" >&2; exit 64 ;;
    esac
done
