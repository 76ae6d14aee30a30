#!/usr/bin/env bash
# Builds everything with warnings as errors and runs the tests.
#   scripts/test.sh --all              every test there is, as CI runs them: the steps below
#   scripts/test.sh                    the normal build, in build/
#   scripts/test.sh --sanitize         with AddressSanitizer and UBSan (g++), in build-asan/
#   scripts/test.sh --clang-sanitize   the same with clang++, which also stops at a float converted
#                                      to an integer type that cannot hold it, in build-clang-asan/
# DRILLS_JOBS sets how many compilers and tests run at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-}"
if [ "$mode" = --all ]; then
  scripts/test.sh
  scripts/lint.sh                          # the sources' form: clang-format, clang-tidy
  scripts/check-deb.sh                     # the Debian package, built and checked
  scripts/test.sh --sanitize
  scripts/test.sh --clang-sanitize
  tests/web/run.sh                         # the browser pages in headless Chromium
  scripts/fuzz.sh 30                       # a short run of every fuzz target
  scripts/build-windows.sh --skip-if-unavailable  # the Windows programs, tested under Wine
  exit 0
fi
case "$mode" in
  "") dir=build; packages=() ;;
  --sanitize) dir=build-asan; packages=() ;;
  --clang-sanitize) dir=build-clang-asan; packages=(clang libclang-rt-14-dev) ;;
  *) echo "usage: scripts/test.sh [--all | --sanitize | --clang-sanitize]" >&2; exit 2 ;;
esac
scripts/install-deps.sh "${packages[@]}"

jobs="${DRILLS_JOBS:-$(nproc)}"
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRILLS_WERROR=ON)
if [ "$mode" != "" ]; then
  options+=(-DDRILLS_SANITIZE=ON)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
if [ "$mode" = --clang-sanitize ]; then
  # float-cast-overflow is not part of clang's "undefined" group; every
  # finding stops the run, as the g++ build's do. The sanitizer runtime is
  # linked as a shared library, as g++ does: linked into each program it
  # deadlocks against the libfaketime the host tests preload.
  runtime="$(dirname "$(clang++ -print-file-name=libclang_rt.asan-x86_64.so)")"
  link="-shared-libsan -Wl,-rpath,$runtime"
  options+=(-DCMAKE_CXX_COMPILER=clang++
            "-DCMAKE_CXX_FLAGS=-fsanitize=float-cast-overflow -fno-sanitize-recover=all"
            "-DCMAKE_EXE_LINKER_FLAGS=$link" "-DCMAKE_SHARED_LINKER_FLAGS=$link")
fi
cmake -S . -B "$dir" "${options[@]}" >/dev/null
cmake --build "$dir" -j"$jobs"
cd "$dir"
ctest --output-on-failure -j"$jobs"
