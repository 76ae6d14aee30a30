#!/usr/bin/env bash
# A drill in the terminal beside a bare terminal program that writes one
# full colour screen and waits in poll() (bench/bare_terminal.c): time to
# the first full screen, start-up CPU and peak memory, medians of
# interleaved rounds in a private tmux server, with the ratios to the bare
# program (a drill should stay within 1.5x of it).
#
# usage: bench/measure_terminal.sh [BUILD_DIR] [ROUNDS] [--where]      (default: build, 7)
# --where also lists each program's resident memory by mapped file.
# Needs tmux (scripts/install-deps.sh installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
rounds="${2:-7}"
extra=("${@:3}")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cc -O2 -o "$work/bare_terminal" bench/bare_terminal.c
export PYTHONDONTWRITEBYTECODE=1
# The 80x43 screen beside a bare program of 43 rows.
python3 bench/terminal_metrics.py --rounds "$rounds" "${extra[@]}" "bare, 25 rows=$work/bare_terminal 25" \
  "equations=$build/equations/equations" "algebra=$build/algebra/algebra"
python3 bench/terminal_metrics.py --rounds "$rounds" "${extra[@]}" --rows 43 "bare, 43 rows=$work/bare_terminal 43" \
  "conversions=$build/conversions/conversions"
