#!/usr/bin/env bash
# Builds the five drills for 64-bit Windows on this Debian machine and tests
# them under Wine, in build-windows/ (or the folder given):
#   - installs what is missing (mingw-w64, Wine, Xvfb, ...);
#   - builds SDL2 and GoogleTest for Windows once into build-windows/deps,
#     SDL2 from Debian's own source package, fetched through a private
#     source list (the machine's apt configuration stays as it is);
#   - builds the replay tool for this machine, which draws the icons;
#   - cross-builds the programs and test suites (cmake/windows-toolchain.cmake)
#     and runs every test under Wine through CTest;
#   - leaves the zip for teachers, mathdrills-windows-VERSION.zip, in it.
# Quick the second time.
#   scripts/build-windows.sh [--skip-if-unavailable] [BUILD_DIR]
# With --skip-if-unavailable (CI), a machine where mingw-w64 or Wine cannot
# be installed skips all this with a message instead of failing.
set -euo pipefail
cd "$(dirname "$0")/.."
skip_if_unavailable=no
if [ "${1:-}" = "--skip-if-unavailable" ]; then
  skip_if_unavailable=yes
  shift
fi
source=$PWD
build=$(realpath -m "${1:-build-windows}")
toolchain=$source/cmake/windows-toolchain.cmake

if ! scripts/install-deps.sh mingw-w64 g++-mingw-w64-x86-64-posix wine wine64 googletest x11-utils; then
  tools_there=no
  command -v x86_64-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null && tools_there=yes
  if [ "$skip_if_unavailable" = yes ] && [ "$tools_there" = no ]; then
    echo "build-windows: SKIPPED: mingw-w64 or Wine cannot be installed here, so the Windows programs are" \
      "neither built nor tested" >&2
    exit 0
  fi
  exit 1
fi
deps=$build/deps
prefix=$deps/install
mkdir -p "$deps"

# SDL2 from the same Debian release the machine runs: a deb-src entry for
# each Debian archive and suite apt uses, in a list of our own.
fetch_sdl2() {
  local apt=$deps/apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$deps/source"
  apt-get indextargets --format 'deb-src $(REPO_URI) $(RELEASE) $(COMPONENT)' \
    'Identifier: Packages' 'Origin: Debian' 'Component: main' | sort -u >"$apt/sources.list"
  if [ ! -s "$apt/sources.list" ]; then
    # Lists not fetched yet: every configured archive's main component.
    apt-get indextargets --format 'deb-src $(REPO_URI) $(RELEASE) $(COMPONENT)' \
      'Identifier: Packages' 'Component: main' | sort -u >"$apt/sources.list"
  fi
  local options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=$(id -un)")
  apt-get "${options[@]}" -qq update
  (cd "$deps/source" && apt-get "${options[@]}" -qq source --download-only libsdl2)
}

build_sdl2() {
  local tarball
  tarball=$(ls "$deps"/source/libsdl2_*.orig.tar.* 2>/dev/null | head -n1 || true)
  if [ -z "$tarball" ]; then
    fetch_sdl2
    tarball=$(ls "$deps"/source/libsdl2_*.orig.tar.* | head -n1)
  fi
  rm -rf "$deps/sdl2-source" "$deps/sdl2-build"
  mkdir -p "$deps/sdl2-source"
  tar -xf "$tarball" -C "$deps/sdl2-source" --strip-components=1
  cmake -S "$deps/sdl2-source" -B "$deps/sdl2-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF >"$deps/sdl2-configure.log"
  cmake --build "$deps/sdl2-build" -j"$jobs" >"$deps/sdl2-build.log"
  cmake --install "$deps/sdl2-build" >/dev/null
}

# GoogleTest from Debian's googletest sources, for the test suites.
build_gtest() {
  rm -rf "$deps/gtest-build"
  cmake -S /usr/src/googletest -B "$deps/gtest-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON \
    >"$deps/gtest-configure.log"
  cmake --build "$deps/gtest-build" -j"$jobs" >"$deps/gtest-build.log"
  cmake --install "$deps/gtest-build" >/dev/null
}

jobs=${JOBS:-$(nproc)}
[ -f "$prefix/lib/libSDL2.a" ] || { echo "Building SDL2 for Windows (once)"; build_sdl2; }
[ -f "$prefix/lib/libgtest.a" ] || { echo "Building GoogleTest for Windows (once)"; build_gtest; }

# The replay tool for this machine draws the icons and the tests' expected
# pictures.
native=$build/native
cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DDRILLS_TESTS=OFF >/dev/null
cmake --build "$native" --target replay -j"$jobs" >/dev/null

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DDRILLS_WERROR=ON \
  -DCMAKE_PREFIX_PATH="$prefix" -DDRILLS_NATIVE_REPLAY="$native/tools/replay/replay" >/dev/null
cmake --build "$build" -j"$jobs"
# Under a loaded machine Wine now and then fails to start a test process at
# all (it ends at once, with no output): such a test gets a second start.
(cd "$build" && ctest --output-on-failure -j"$jobs" --repeat until-pass:2)

echo "Windows programs:"
for program in $(cut -f1 "$build/programs/programs.tsv"); do
  exe=$build/$program/$program.exe
  printf '  %-16s %9d bytes\n' "$(basename "$exe")" "$(stat -c %s "$exe")"
done
for zip in "$build"/mathdrills-windows-*.zip; do
  printf '  %-16s %9d bytes\n' "$(basename "$zip")" "$(stat -c %s "$zip")"
done
