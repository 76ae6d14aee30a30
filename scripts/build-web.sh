#!/usr/bin/env bash
# Builds the browser version of every program into web-out/ (or
# the folder given): one page per program, an index page with a picture of
# each program's first screen, and the code the pages load. The folder is
# self-contained; serve it with any static web server, for example
#   python3 -m http.server -d web-out
# Installs Debian's emscripten when it is missing.
set -euo pipefail
out=$(realpath -m "${1:-$(dirname "$0")/../web-out}")
cd "$(dirname "$0")/.."

scripts/install-deps.sh emscripten
# Debian's emcc runs its JavaScript tools on node and needs Debian's node
# modules, also when the node on the PATH comes from elsewhere.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The replay tool, built natively, draws the pictures for the index page.
native=build-web/native
cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DDRILLS_TESTS=OFF >/dev/null
cmake --build "$native" --target replay -j"${DRILLS_JOBS:-$(nproc)}" >/dev/null

wasm=build-web/wasm
if ! log=$(emcmake cmake -S . -B "$wasm" -DCMAKE_BUILD_TYPE=Release -DDRILLS_TESTS=OFF -DCMAKE_CXX_FLAGS=-fexceptions 2>&1); then
  echo "$log" >&2
  exit 1
fi
cmake --build "$wasm" --target web -j"${DRILLS_JOBS:-$(nproc)}" >/dev/null

# The folder is made anew, unless it holds something else than these pages.
if [ -d "$out" ] && [ -n "$(ls -A "$out")" ] && [ ! -f "$out/drills-web.js" ]; then
  echo "build-web: $out is not empty and holds no web pages of the drills; give another folder" >&2
  exit 2
fi
rm -rf "$out"
mkdir -p "$out"
cp hosts/web/*.js hosts/web/drills.css "$out"/
drills=""
first=""
icons=()
# The drills as the build lists them: name, title, screen and summary.
while IFS=$'\t' read -r program title _screen description; do
  first=${first:-$program}
  cp "$wasm/web/$program.js" "$wasm/web/$program.wasm" "$out"/
  "$native/tools/replay/replay" "$program" --png "$out/$program.png"
  sed -e "s|@PROGRAM@|$program|g" -e "s|@TITLE@|$title|g" hosts/web/page.html.in >"$out/$program.html"
  drills+="<li><a href=\"$program.html\"><img src=\"$program.png\" alt=\"The first screen of $title\">"
  drills+="<span class=\"name\">$title</span></a><p>$description</p></li>"$'\n'
  # Installed on its own, a drill is an app with its desktop icon's design.
  python3 hosts/web/manifest.py "$title – technical mathematics drill" "$title" "$program.html" "$program" \
    >"$out/$program.webmanifest"
  python3 -B hosts/web/web_icons.py "$program" "$out/$program" &
  icons+=($!)
done <"$native/programs/programs.tsv"
for pid in "${icons[@]}"; do wait "$pid"; done
python3 hosts/web/compress_png.py "$out"/*.png
version="$(cat "$native/packaging/version")"
awk -v drills="${drills%$'\n'}" -v version="$version" \
  '$0 == "@DRILLS@" { print drills; next } { gsub("@VERSION@", version); print }' \
  hosts/web/index.html.in >"$out/index.html"
python3 hosts/web/manifest.py "Technical mathematics drills" "Maths drills" "index.html" drills \
  >"$out/drills.webmanifest"
for size in 192 512; do cp "$out/$first-$size.png" "$out/drills-$size.png"; done

# The service worker keeps every file of the folder for use offline; the
# list changes whenever a file does, which makes browsers take the new one.
files=$(cd "$out" && find . -maxdepth 1 -type f ! -name sw.js -printf '%P\n' | sort)
list=$(printf '%s\n' "$files" | python3 -c 'import json, sys; print(json.dumps(sys.stdin.read().split()))')
stamp=$(cd "$out" && printf '%s\n' "$files" | xargs sha256sum | sha256sum | cut -c1-16)
{
  echo "// Files of this build: $stamp"
  sed "s|@FILES@|$list|" hosts/web/sw.js.in
} >"$out/sw.js"

# One file per drill that runs from a disk, and an index of them; their
# "All drills" link leads to it.
mkdir -p "$out/single"
for page in "$out"/*.html; do
  python3 hosts/web/single_page.py "$out" "$(basename "$page")" "$out/single/$(basename "$page")"
done

echo "Web pages in $out/:"
for file in "$out"/*.wasm "$out"/*.js; do
  printf '  %-22s %8d bytes\n' "$(basename "$file")" "$(stat -c %s "$file")"
done
echo "Single-file pages in $out/single/ (raw, gzip):"
for file in "$out"/single/*.html; do
  printf '  %-22s %8d %8d bytes\n' "$(basename "$file")" "$(stat -c %s "$file")" "$(gzip -9c "$file" | wc -c)"
done
echo "Serve them with: python3 -m http.server -b 127.0.0.1 -d $out   (then open http://127.0.0.1:8000/)"
