#!/usr/bin/env bash
# Builds everything and starts one drill: scripts/run.sh equations
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-equations}"
case "$program" in
  circles|triangles|equations|conversions|algebra) ;;
  *) echo "usage: scripts/run.sh circles|triangles|equations|conversions|algebra" >&2; exit 2 ;;
esac
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target "$program"
exec "build/$program/$program"
