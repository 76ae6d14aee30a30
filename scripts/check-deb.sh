#!/usr/bin/env bash
# CI: builds the Debian package (scripts/build-deb.sh) and checks it as a
# distribution would: lintian with no error and no warning, then the package
# unpacked into a temporary folder, where every drill must answer --version
# and its desktop entry, AppStream metadata and manual page must pass
# desktop-file-validate, appstreamcli validate --pedantic and mandoc -T lint
# (tests/packaging/installed_tree_test.py --tree).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh lintian desktop-file-utils appstream mandoc
deb="$(scripts/build-deb.sh | tail -1)"
echo "Checking $deb"

# Lintian says that it is better not run as root; as root is how CI runs it.
lintian --fail-on error,warning --display-info "$deb" 2> >(grep -v 'running with root privileges' >&2)

unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
version="$(dpkg-deb -f "$deb" Version)"
mapfile -t programs < <(cut -f1 build-deb/programs/programs.tsv)
python3 -B tests/packaging/installed_tree_test.py --tree "$unpacked/usr" --strict "$version" "${programs[@]}"
