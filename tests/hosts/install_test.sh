#!/usr/bin/env bash
# cmake --install of a build: every program named is in bin/ with its
# desktop entry (valid keys, Exec naming the program) and its icon (a
# 256x256 PNG), and nothing is installed for programs not named.
# usage: install_test.sh BUILD_DIR PROGRAM...
set -euo pipefail
build="$1"; shift
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for program in "$@"; do
  [ -x "$prefix/bin/$program" ] || fail "$program not in bin/"
  entry="$prefix/share/applications/mathdrills-$program.desktop"
  if [ -f "$entry" ]; then
    head -1 "$entry" | grep -qx '\[Desktop Entry\]' || fail "$entry: no [Desktop Entry] group"
    for key in "Type=Application" "Exec=$program" "Icon=mathdrills-$program" "Terminal=false"; do
      grep -qx "$key" "$entry" || fail "$entry: no line $key"
    done
    grep -q '^Name=.' "$entry" || fail "$entry: no Name"
  else
    fail "no desktop entry for $program"
  fi
  icon="$prefix/share/icons/hicolor/256x256/apps/mathdrills-$program.png"
  if [ -f "$icon" ]; then
    # PNG signature, then IHDR width and height of 256.
    header="$(head -c 24 "$icon" | od -An -tx1 | tr -d ' \n')"
    [ "${header:0:16}" = "89504e470d0a1a0a" ] || fail "$icon: not a PNG"
    [ "${header:32:16}" = "0000010000000100" ] || fail "$icon: not 256x256"
  else
    fail "no icon for $program"
  fi
done
for entry in "$prefix"/share/applications/*.desktop; do
  name="$(basename "$entry" .desktop)"; name="${name#mathdrills-}"
  [[ " $* " == *" $name "* ]] || fail "desktop entry for $name, which is not one of the programs"
done
echo "$(( $# - failures < 0 ? 0 : $# )) programs checked, $failures problems"
[ "$failures" -eq 0 ]
