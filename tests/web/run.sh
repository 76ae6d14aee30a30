#!/usr/bin/env bash
# The web pages end to end in headless Chromium: installs Debian's Chromium
# and emscripten and the tests' npm packages, builds the pages with
# scripts/build-web.sh, and runs the tests against them.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
scripts/install-deps.sh chromium emscripten
pages=$root/build-web/test-pages
scripts/build-web.sh "$pages"
cd tests/web
npm ci --no-audit --no-fund --loglevel=error
native=$root/build-web/native
DRILLS_WEB_OUT=$pages DRILLS_REPLAY=$native/tools/replay/replay DRILLS_PROGRAMS=$native/programs/programs.tsv \
  node --test *.test.mjs
