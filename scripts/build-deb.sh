#!/usr/bin/env bash
# Builds the Debian package of the drills, build-deb/mathdrills_VERSION_ARCH.deb,
# with Debian's compiler flags and all of its hardening. Installs what is
# missing (as root or with sudo). DRILLS_JOBS sets how many compilers run at
# once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh dpkg-dev file
dir=build-deb
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
# Build type None: the flags are Debian's alone.
# No tests and no benchmarks: the package holds neither.
# The window module goes to the multiarch library folder, as Debian keeps
# private modules: below /usr/lib itself, CPack would add ldconfig calls that
# a module without a soname does not need.
libdir="lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=None -DDRILLS_TESTS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  "-DCMAKE_INSTALL_LIBDIR=$libdir" "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" \
  "-DCMAKE_MODULE_LINKER_FLAGS=$ldflags" >/dev/null
cmake --build "$dir" -j"${DRILLS_JOBS:-$(nproc)}"
rm -f "$dir"/mathdrills_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/mathdrills_*.deb
