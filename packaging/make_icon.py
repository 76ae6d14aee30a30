#!/usr/bin/env python3
"""Makes a program's desktop icon from a picture of its first screen (as the
replay tool writes it): the screen at its 4:3 shape, averaged down to SIZE
pixels wide, on a transparent square.

usage: make_icon.py SCREEN.png ICON.png [SIZE]"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngio import read_png, write_png  # noqa: E402


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    size = int(sys.argv[3]) if len(sys.argv) == 4 else 256
    width, height, channels, rows = read_png(sys.argv[1])
    out_w, out_h = size, size * 3 // 4
    top = (size - out_h) // 2
    icon = [bytearray(size * 4) for _ in range(size)]
    # Each icon pixel is the average of the screen area it covers.
    x_edges = [x * width // out_w for x in range(out_w + 1)]
    y_edges = [y * height // out_h for y in range(out_h + 1)]
    for y in range(out_h):
        y0, y1 = y_edges[y], max(y_edges[y + 1], y_edges[y] + 1)
        line = icon[top + y]
        for x in range(out_w):
            x0, x1 = x_edges[x], max(x_edges[x + 1], x_edges[x] + 1)
            total = [0, 0, 0]
            for sy in range(y0, y1):
                row = rows[sy]
                for sx in range(x0, x1):
                    p = sx * channels
                    total[0] += row[p]
                    total[1] += row[p + 1]
                    total[2] += row[p + 2]
            count = (y1 - y0) * (x1 - x0)
            line[x * 4:x * 4 + 4] = bytes([total[0] // count, total[1] // count, total[2] // count, 255])
    write_png(sys.argv[2], size, size, 4, icon)


if __name__ == "__main__":
    main()
