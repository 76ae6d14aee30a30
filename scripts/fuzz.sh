#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 30)
# from the seed corpus in fuzz/corpus/. New inputs go to a scratch folder,
# findings (crash-*, timeout-*) to build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
scripts/install-deps.sh clang
cmake -S . -B build-fuzz -DDRILLS_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"
mkdir -p build-fuzz/findings
# Undefined behaviour is a finding, not a warning to read past.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
status=0
targets=(line_input_fuzzer number_parse_fuzzer number_text_fuzzer draw_string_fuzzer key_decoder_fuzzer)
for target in "${targets[@]}"; do
  scratch=$(mktemp -d)
  echo "== $target for ${seconds}s"
  if ! "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix=build-fuzz/findings/ -print_final_stats=1 "$scratch" "fuzz/corpus/$target" \
      2>"build-fuzz/$target.log"; then
    echo "FINDING in $target (see build-fuzz/$target.log)"; tail -30 "build-fuzz/$target.log"; status=1
  fi
  grep -E 'stat::number_of_executed_units|Done [0-9]+ runs' "build-fuzz/$target.log" | tail -2
  rm -rf "$scratch"
done
exit $status
