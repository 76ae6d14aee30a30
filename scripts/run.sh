#!/usr/bin/env bash
# Builds everything and starts one drill: scripts/run.sh equations
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-equations}"
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The drills are those the build lists, one per line with its name first.
programs=$(cut -f1 build/programs/programs.tsv)
if ! grep -qx -- "$program" <<<"$programs"; then
  echo "usage: scripts/run.sh $(paste -sd'|' <<<"$programs")" >&2
  exit 2
fi
cmake --build build -j"$(nproc)" --target "$program"
exec "build/$program/$program"
