#!/usr/bin/env bash
# Checks the sources' form: clang-format (pinned to one major version, since
# each release formats a little differently) must leave every file as it is,
# and clang-tidy's checks in .clang-tidy must find nothing.
#   scripts/lint.sh           both checks; clang-tidy reads build/compile_commands.json
#   scripts/lint.sh --fix     formats the tree in place instead of checking it
# Installs clang-format and clang-tidy when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang-format clang-tidy
format_major=14

version=$(clang-format --version | sed -E 's/.*version ([0-9]+).*/\1/')
if [ "$version" != "$format_major" ]; then
  echo "lint: clang-format $format_major is needed, found $(clang-format --version)" >&2
  exit 2
fi

mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.c')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${sources[@]}"
  exit 0
fi

echo "lint: clang-format on ${#sources[@]} files"
clang-format --dry-run -Werror "${sources[@]}"

# clang-tidy reads the normal build's compile commands: the files it builds.
# The rest (fuzz targets, the browser host, the Windows-only pieces) build
# only with their own compilers and flags.
build=${DRILLS_BUILD:-build}
if [ ! -f "$build/compile_commands.json" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j"${DRILLS_JOBS:-$(nproc)}" >/dev/null
fi
mapfile -t units < <(python3 - "$build/compile_commands.json" <<'PY'
import json, os, subprocess, sys
built = {os.path.realpath(entry["file"]) for entry in json.load(open(sys.argv[1]))}
tracked = subprocess.run(["git", "ls-files", "*.cpp"], capture_output=True, text=True, check=True).stdout.split()
print("\n".join(f for f in tracked if os.path.realpath(f) in built))
PY
)
echo "lint: clang-tidy on ${#units[@]} files"
# The compile commands are g++'s: clang reads their -Wconversion as also
# meaning -Wsign-conversion, which the clang builds switch off as well.
printf '%s\n' "${units[@]}" |
  xargs -P "${DRILLS_JOBS:-$(nproc)}" -n 8 clang-tidy -p "$build" --quiet \
    --extra-arg=-Wno-sign-conversion --extra-arg=-Wno-unknown-warning-option 2> >(grep -v -E '^[0-9]+ warnings? generated' >&2)
echo "lint: clean"
