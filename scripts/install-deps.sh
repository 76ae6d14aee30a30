#!/usr/bin/env bash
# Installs the Debian packages the build and tests need, only those missing.
# Quick when everything is there already. Usage: scripts/install-deps.sh [extra packages]
set -euo pipefail

packages=(cmake g++ make pkg-config python3 libgtest-dev libbenchmark-dev libsdl2-dev
          xvfb xdotool x11-apps x11-utils xterm tmux libfaketime strace
          desktop-file-utils appstream mandoc "$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
else
  SUDO=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
