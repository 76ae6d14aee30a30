#!/usr/bin/env python3
"""Writes a drill's icons for its web app manifest, drawn by the desktop
icons' designs at the sizes browsers install: OUT-192.png and OUT-512.png.

usage: web_icons.py PROGRAM OUT"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging"))
from make_icon import design_for, render  # noqa: E402
from pngio import write_png  # noqa: E402

if len(sys.argv) != 3:
    sys.exit(__doc__)
program, out = sys.argv[1:]
for size in (192, 512):
    write_png(f"{out}-{size}.png", size, size, 4, render(design_for(program, size)))
