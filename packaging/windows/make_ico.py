#!/usr/bin/env python3
"""Packs square PNG pictures (as packaging/make_icon.py makes them, one per
size) into one Windows .ico file, each picture stored as PNG data.

usage: make_ico.py ICON.ico PICTURE.png...  (each 1 to 256 pixels square)"""
import struct
import sys


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG picture")
    return struct.unpack(">II", data[16:24])


def ico(pictures):
    """The .ico bytes: the header, one directory entry per picture, then the
    pictures' data in the same order."""
    header = struct.pack("<HHH", 0, 1, len(pictures))
    entries = b""
    offset = len(header) + 16 * len(pictures)
    for data in pictures:
        width, height = png_size(data)
        if width != height or not 1 <= width <= 256:
            raise ValueError(f"a {width}x{height} picture cannot be an icon")
        # 256 is written as 0; colour count 0, 1 plane, 32 bits per pixel.
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return header + entries + b"".join(pictures)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    pictures = []
    for path in sys.argv[2:]:
        with open(path, "rb") as f:
            pictures.append(f.read())
    with open(sys.argv[1], "wb") as f:
        f.write(ico(pictures))


if __name__ == "__main__":
    main()
