#!/usr/bin/env bash
# Builds optimised and runs the benchmarks: scripts/bench.sh [benchmark options]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DDRILLS_TESTS=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target drills_bench
exec build-bench/bench/drills_bench "$@"
