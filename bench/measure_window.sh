#!/usr/bin/env bash
# Start-up, idle cost and memory of the programs in their window under Xvfb,
# beside a bare SDL2 program that shows one texture (bench/bare_window.c):
# time to the first picture on screen, wake-ups and CPU per second while
# waiting (at the menu, and in a line input where the cursor blinks), peak
# memory (VmHWM) and threads, as medians over several runs.
#
# usage: bench/measure_window.sh [BUILD_DIR] [RUNS]      (default: build, 5)
# Needs Xvfb, xdotool and libxdamage (scripts/install-deps.sh installs the
# first two; libxdamage comes with SDL2).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${2:-5}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cc -O2 -o "$work/bare_window" bench/bare_window.c $(pkg-config --cflags --libs sdl2)
export PYTHONDONTWRITEBYTECODE=1
metrics() { python3 bench/window_metrics.py --runs "$runs" "$@"; }

metrics "bare SDL2, software renderer" -- "$work/bare_window" software
metrics "bare SDL2, default renderer" -- "$work/bare_window"
for program in $(cut -f1 "$build/programs/programs.tsv"); do
  metrics "$program at its first screen" -- env -u DRILLS_HOST "$build/$program/$program"
done
metrics --keys 1 "equations in a line input (cursor blinks)" -- env -u DRILLS_HOST "$build/equations/equations"
