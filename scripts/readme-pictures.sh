#!/usr/bin/env bash
# Renders the README's pictures into docs/screens/ with the replay tool (each
# program's first screen, and a problem of each graphics drill) and packs
# the PNGs. Needs a build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
replay=build/tools/replay/replay
for program in $(cut -f1 build/programs/programs.tsv); do
  "$replay" "$program" --png "docs/screens/$program.png"
done
"$replay" circles --keys 2 --png docs/screens/circles-problem.png
"$replay" triangles --keys '{Shift}' --png docs/screens/triangles-problem.png
python3 hosts/web/compress_png.py docs/screens/*.png
