#!/usr/bin/env python3
"""The drills' icons tell the drills apart at every size, even at 16 pixels:
over a grey desktop, any two icons of one size differ on average by at least
a tenth of the colour range, and in the light and dark pattern of their
motifs (seen in grey levels) by at least 8 %; and each icon covers most of
its square. (Screenshots shrunk to 16 pixels differ by 1 to 9 % in colour
and 1 to 2 % in pattern.)

usage: icon_test.py HICOLOR_DIR PROGRAM...
Exit 0 pass, 1 fail."""
import itertools
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging"))
from pngio import read_png  # noqa: E402

SIZES = (16, 24, 32, 48, 64, 128, 256)
DESKTOP = 128  # a grey behind the icons


def over_desktop(path):
    """The icon's pixels as (r, g, b) laid over the grey, and how much of the
    square is opaque."""
    width, height, channels, rows = read_png(path)
    pixels, opaque = [], 0
    for row in rows:
        for x in range(width):
            r, g, b, a = row[x * 4:x * 4 + 4] if channels == 4 else (*row[x * 3:x * 3 + 3], 255)
            pixels.append(tuple((c * a + DESKTOP * (255 - a)) / 255 for c in (r, g, b)))
            opaque += a / 255
    return pixels, opaque / (width * height)


def colour_difference(a, b):
    return sum(abs(p - q) for pa, pb in zip(a, b) for p, q in zip(pa, pb)) / (3 * 255 * len(a))


def pattern_difference(a, b):
    """How the light and dark parts differ, each icon's grey levels taken
    from its own mean, so that a different tile colour alone does not count."""
    def levels(pixels):
        grey = [0.3 * r + 0.59 * g + 0.11 * b for r, g, b in pixels]
        mean = sum(grey) / len(grey)
        return [v - mean for v in grey]
    la, lb = levels(a), levels(b)
    return sum(abs(p - q) for p, q in zip(la, lb)) / (255 * len(la))


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    hicolor, programs = sys.argv[1], sys.argv[2:]
    failures = []
    for size in SIZES:
        icons = {}
        for program in programs:
            path = os.path.join(hicolor, f"{size}x{size}", "apps", f"mathdrills-{program}.png")
            icons[program], cover = over_desktop(path)
            if cover < 0.6:
                failures.append(f"{path}: only {cover:.0%} of the square is drawn")
        for a, b in itertools.combinations(programs, 2):
            colour = colour_difference(icons[a], icons[b])
            pattern = pattern_difference(icons[a], icons[b])
            if colour < 0.1 or pattern < 0.08:
                failures.append(f"{size} px: {a} and {b} look alike "
                                f"(colours {colour:.2f}, pattern {pattern:.2f})")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(programs)} drills' icons at {len(SIZES)} sizes, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
