#!/usr/bin/env python3
"""Turns a page of the built folder into one self-contained HTML file that
runs when opened from a disk (file://), where a page may load nothing
beside it: the style sheet and the scripts go inline, pictures become data
URLs, the program's wasm goes in as base64, and what only a served page
can use (the manifest, the service worker) is left out.

usage: single_page.py FOLDER PAGE.html OUT.html"""
import base64
import os
import re
import sys

# What a page opened from a disk has no use for.
SERVED_ONLY = ("offline.js",)


def read(folder, name, mode="r"):
    with open(os.path.join(folder, name), mode) as f:
        return f.read()


def script(text):
    # Nothing in a script may end its element early.
    return "<script>" + re.sub(r"</(script)", r"<\\/\1", text, flags=re.IGNORECASE) + "</script>"


def data_url(folder, name):
    return "data:image/png;base64," + base64.b64encode(read(folder, name, "rb")).decode()


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    folder, page, out = sys.argv[1:]
    html = read(folder, page)
    html = re.sub(r'<link rel="manifest"[^>]*>\n?', "", html)
    style = "<style>\n" + read(folder, "drills.css") + "</style>"
    html = html.replace('<link rel="stylesheet" href="drills.css">', style)
    for pattern in (r'(<link rel="icon" href=")([^"]+\.png)(")', r'(<img src=")([^"]+\.png)(")'):
        html = re.sub(pattern, lambda m: m[1] + data_url(folder, m[2]) + m[3], html)

    def inline(match):
        name = match[1]
        return "" if name in SERVED_ONLY else script(read(folder, name))

    programs = [name for name in re.findall(r'<script src="([^"]+)\.js"></script>', html)
                if os.path.exists(os.path.join(folder, name + ".wasm"))]
    html = re.sub(r'<script src="([^"]+)"></script>', inline, html)
    if programs:
        # The page's scripts find the program's wasm here instead of fetching it.
        embedded = base64.b64encode(read(folder, programs[0] + ".wasm", "rb")).decode()
        first = html.index("<script>")
        html = html[:first] + script(f'var drillsWasm = "{embedded}";') + "\n" + html[first:]
    with open(out, "w") as f:
        f.write(html)


if __name__ == "__main__":
    main()
