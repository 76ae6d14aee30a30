#!/usr/bin/env python3
"""Draws a drill's icon: a rounded tile in the colours of the drill's screen
with its motif (a circle with a chord, an oblique triangle, "x=", a ruler
with inch and centimetre scales, "a²"; a "?" for a drill without a design of
its own). Each size is drawn for itself, not shrunk: strokes keep at least a
pixel and a half, the small sizes leave out the fine detail and put straight
edges on whole pixels, so that the motifs stay apart even at 16 pixels.

Writes OUTDIR/SIZExSIZE/apps/mathdrills-PROGRAM.png for every size, and
OUTDIR/scalable/apps/mathdrills-PROGRAM.svg from the 256-pixel design.

usage: make_icon.py PROGRAM OUTDIR"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngio import write_png  # noqa: E402

SIZES = (16, 24, 32, 48, 64, 128, 256)

# The screens' own colours.
WHITE, YELLOW, GREEN, LIGHT_GREEN = "ffffff", "ffff55", "00aa00", "55ff55"
GREY, BLACK, RED, BLUE, PINK, VIOLET = "555555", "000000", "aa0000", "0000aa", "ff0055", "5555aa"


# Shapes, in pixels of the icon being drawn:
#   ("tile", x0, y0, x1, y1, radius, colour)   a filled rectangle, rounded
#   ("ring", cx, cy, radius, width, colour)
#   ("disc", cx, cy, radius, colour)
#   ("line", [(x, y), ...], width, colour)     round ends and joins
#   ("area", [(x, y), ...], colour)            a filled polygon

class Design:
    def __init__(self, size):
        self.size = size
        self.shapes = []

    def px(self, fraction):
        return fraction * self.size

    def width(self, fraction, least=1.5):
        """A stroke width: a fraction of the size, but never thinner than
        `least` pixels; whole pixels below 48, so that it can sit on them."""
        w = max(fraction * self.size, least)
        return float(round(w)) if self.size < 48 else w

    def snap(self, fraction, width):
        """A coordinate for a straight stroke of `width`: at the small sizes
        on a pixel's middle for an odd width, on its edge for an even one."""
        v = fraction * self.size
        if self.size >= 48:
            return v
        return math.floor(v) + 0.5 if round(width) % 2 else float(round(v))

    def tile(self, colour, border=None):
        m = self.px(1 / 16)
        r = self.px(0.18)
        if border:
            self.shapes.append(("tile", m, m, self.size - m, self.size - m, r, border))
            b = self.width(0.05, 1)
            self.shapes.append(("tile", m + b, m + b, self.size - m - b, self.size - m - b, r - b, colour))
        else:
            self.shapes.append(("tile", m, m, self.size - m, self.size - m, r, colour))

    def line(self, points, width, colour):
        self.shapes.append(("line", [(self.px(x), self.px(y)) for x, y in points], width, colour))

    def hbar(self, x0, x1, y, width, colour):
        yy = self.snap(y, width)
        self.shapes.append(("line", [(self.px(x0), yy), (self.px(x1), yy)], width, colour))


def circles(d):
    d.tile(GREY)
    cx = cy = d.px(0.5)
    r = d.px(0.3)
    w = d.width(0.055)
    # A chord below the centre, from 200 to 340 degrees, under the circle
    # so that its ends stop at the line.
    a, b = math.radians(200), math.radians(340)
    chord = [(cx + r * math.cos(a), cy - r * math.sin(a)), (cx + r * math.cos(b), cy - r * math.sin(b))]
    d.shapes.append(("line", chord, d.width(0.06), YELLOW))
    d.shapes.append(("ring", cx, cy, r, w, WHITE))
    if d.size >= 32:
        # The radius to the chord's end and the centre, where there is room.
        d.shapes.append(("line", [(cx, cy), chord[1]], d.width(0.035, 1), LIGHT_GREEN))
        d.shapes.append(("disc", cx, cy, d.width(0.045, 1.5), LIGHT_GREEN))


def triangles(d):
    d.tile(BLACK, border=GREY)
    corners = [(0.2, 0.76), (0.82, 0.76), (0.6, 0.24)]
    if d.size < 48:
        # The base on whole pixels.
        base = d.snap(0.76, d.width(0.06)) / d.size
        corners = [(0.2, base), (0.82, base), (0.6, 0.24)]
    w = d.width(0.06)
    d.line(corners + [corners[0]], w, YELLOW)
    if d.size >= 32:
        # The angle at the apex marked, as the drill marks the unknown.
        ax, ay = corners[2]
        a0 = math.atan2(corners[0][1] - ay, corners[0][0] - ax)
        a1 = math.atan2(corners[1][1] - ay, corners[1][0] - ax)
        radius = 0.16
        angles = [a0 + (a1 - a0) * k / 8 for k in range(9)]
        arc = [(ax + radius * math.cos(a), ay + radius * math.sin(a)) for a in angles]
        d.line(arc, d.width(0.04, 1), PINK)
    else:
        d.shapes.append(("disc", d.px(0.6), d.px(0.24) + w / 2, w * 0.75, PINK))


def equations(d):
    d.tile(VIOLET)
    w = d.width(0.085)
    top, bottom = 0.33, 0.67
    if d.size < 48:
        top, bottom = d.snap(top, w) / d.size, d.snap(bottom, w) / d.size
    # "x" in the menu's yellow, "=" in its white.
    d.line([(0.2, top), (0.45, bottom)], w, YELLOW)
    d.line([(0.45, top), (0.2, bottom)], w, YELLOW)
    # The bars far enough apart to leave a gap of two pixels at 16.
    d.hbar(0.58, 0.8, 0.38, w, WHITE)
    d.hbar(0.58, 0.8, 0.62, w, WHITE)


def conversions(d):
    d.tile(GREEN)
    # The two example panels of the drill's introduction, red over black,
    # with the two scales of a ruler between them: inches above, centimetres
    # below.
    m = d.px(0.17)
    mid = d.snap(0.5, 2) if d.size < 48 else d.px(0.5)
    gap = max(d.px(0.02), 0.5)
    top, bottom = d.px(0.22), d.px(0.78)
    if d.size < 48:
        top, bottom = round(top), round(bottom)
    d.shapes.append(("tile", m, top, d.size - m, mid - gap, d.px(0.04), RED))
    d.shapes.append(("tile", m, mid + gap, d.size - m, bottom, d.px(0.04), BLACK))
    w = d.width(0.03, 1)
    inch, cm = (4, 10) if d.size >= 32 else (3, 5)
    span = (d.size - 2 * m) * 0.84
    left = m + (d.size - 2 * m - span) / 2
    for k in range(inch):
        x = left + span * k / (inch - 1)
        if d.size < 48:
            x = math.floor(x) + 0.5
        d.shapes.append(("line", [(x, mid - gap - (mid - top) * 0.55), (x, mid - gap - w / 2)], w, WHITE))
    for k in range(cm):
        x = left + span * k / (cm - 1)
        if d.size < 48:
            x = math.floor(x) + 0.5
        long = (bottom - mid) * (0.5 if k % 5 == 0 else 0.3)
        d.shapes.append(("line", [(x, mid + gap + w / 2), (x, mid + gap + long)], w, YELLOW))


def algebra(d):
    d.tile(WHITE, border=VIOLET)
    w = d.width(0.085)
    # "a": a bowl and its stem, in the screen's blue.
    cx, cy, r = 0.38, 0.58, 0.15
    d.shapes.append(("ring", d.px(cx), d.px(cy), d.px(r), w, VIOLET))
    stem = d.snap(cx + r, w) if d.size < 48 else d.px(cx + r)
    d.shapes.append(("line", [(stem, d.px(cy - r - 0.02)), (stem, d.px(cy + r) + w / 2)], w, VIOLET))
    # The exponent "2", in the drill's green, raised beside it.
    e = d.width(0.06, 1.2)
    points = []
    for k in range(17):
        angle = math.radians(160 - 200 * k / 16)
        points.append((0.73 + 0.085 * math.cos(angle), 0.3 - 0.085 * math.sin(angle)))
    points += [(0.63, 0.5), (0.83, 0.5)]
    if d.size < 32:
        # A plain zigzag reads better than a curve on so few pixels.
        points = [(0.64, 0.26), (0.72, 0.2), (0.81, 0.26), (0.64, 0.48), (0.83, 0.48)]
    d.line(points, e, GREEN)


def unknown(d):
    """The blank mark "?", for a drill without a design of its own."""
    d.tile(BLUE)
    w = d.width(0.09)
    points = []
    for k in range(25):
        angle = math.radians(165 - 255 * k / 24)
        points.append((0.5 + 0.17 * math.cos(angle), 0.34 - 0.15 * math.sin(angle)))
    points += [(0.5, 0.6)]
    d.line(points, w, WHITE)
    d.shapes.append(("disc", d.px(0.5), d.px(0.76), w * 0.7, WHITE))


DESIGNS = {"circles": circles, "triangles": triangles, "equations": equations, "conversions": conversions,
           "algebra": algebra}


# Drawing: each shape's signed distance (negative inside) at a pixel's
# centre gives the part of the pixel it covers.

def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def distance_function(shape):
    kind = shape[0]
    if kind == "tile":
        x0, y0, x1, y1, r = shape[1:6]
        r = max(0.0, min(r, (x1 - x0) / 2, (y1 - y0) / 2))
        cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

        def f(x, y):
            qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
            return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
        return f, (x0, y0, x1, y1)
    if kind == "ring":
        cx, cy, r, w = shape[1:5]
        return (lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - w / 2), (
            cx - r - w, cy - r - w, cx + r + w, cy + r + w)
    if kind == "disc":
        cx, cy, r = shape[1:4]
        return (lambda x, y: math.hypot(x - cx, y - cy) - r), (cx - r, cy - r, cx + r, cy + r)
    if kind == "line":
        points, w = shape[1], shape[2]
        segments = list(zip(points, points[1:])) or [(points[0], points[0])]

        def f(x, y):
            return min(segment_distance(x, y, a[0], a[1], b[0], b[1]) for a, b in segments) - w / 2
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        return f, (min(xs) - w, min(ys) - w, max(xs) + w, max(ys) + w)
    if kind == "area":
        points = shape[1]
        edges = list(zip(points, points[1:] + points[:1]))

        def f(x, y):
            inside = False
            for (ax, ay), (bx, by) in edges:
                if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                    inside = not inside
            d = min(segment_distance(x, y, ax, ay, bx, by) for (ax, ay), (bx, by) in edges)
            return -d if inside else d
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        return f, (min(xs), min(ys), max(xs), max(ys))
    raise ValueError(kind)


def render(design):
    """Rows of RGBA bytes: the shapes painted in order over transparency."""
    size = design.size
    # Premultiplied red, green, blue and coverage per pixel.
    pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]
    for shape in design.shapes:
        f, (x0, y0, x1, y1) = distance_function(shape)
        colour = [int(shape[-1][i:i + 2], 16) / 255 for i in (0, 2, 4)]
        for y in range(max(0, int(y0) - 1), min(size, int(math.ceil(y1)) + 1)):
            for x in range(max(0, int(x0) - 1), min(size, int(math.ceil(x1)) + 1)):
                cover = max(0.0, min(1.0, 0.5 - f(x + 0.5, y + 0.5)))
                if cover == 0:
                    continue
                p = pixels[y * size + x]
                for i in range(3):
                    p[i] = colour[i] * cover + p[i] * (1 - cover)
                p[3] = cover + p[3] * (1 - cover)
    rows = []
    for y in range(size):
        row = bytearray()
        for p in pixels[y * size:(y + 1) * size]:
            a = p[3]
            rgb = [round(255 * c / a) if a else 0 for c in p[:3]]
            row += bytes(rgb + [round(255 * a)])
        rows.append(row)
    return rows


def svg(design):
    def pts(points):
        return " ".join(f"{x:.2f},{y:.2f}" for x, y in points)

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{design.size}" height="{design.size}" '
           f'viewBox="0 0 {design.size} {design.size}">']
    for shape in design.shapes:
        kind, colour = shape[0], "#" + shape[-1]
        if kind == "tile":
            x0, y0, x1, y1, r = shape[1:6]
            out.append(f'  <rect x="{x0:.2f}" y="{y0:.2f}" width="{x1 - x0:.2f}" height="{y1 - y0:.2f}" '
                       f'rx="{r:.2f}" fill="{colour}"/>')
        elif kind == "ring":
            cx, cy, r, w = shape[1:5]
            out.append(f'  <circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}" fill="none" stroke="{colour}" '
                       f'stroke-width="{w:.2f}"/>')
        elif kind == "disc":
            cx, cy, r = shape[1:4]
            out.append(f'  <circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}" fill="{colour}"/>')
        elif kind == "line":
            out.append(f'  <polyline points="{pts(shape[1])}" fill="none" stroke="{colour}" '
                       f'stroke-width="{shape[2]:.2f}" stroke-linecap="round" stroke-linejoin="round"/>')
        elif kind == "area":
            out.append(f'  <polygon points="{pts(shape[1])}" fill="{colour}"/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def design_for(program, size):
    d = Design(size)
    DESIGNS.get(program, unknown)(d)
    return d


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program, outdir = sys.argv[1], sys.argv[2]
    name = f"mathdrills-{program}"
    for size in SIZES:
        folder = os.path.join(outdir, f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        write_png(os.path.join(folder, name + ".png"), size, size, 4, render(design_for(program, size)))
    folder = os.path.join(outdir, "scalable", "apps")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg(design_for(program, 256)))


if __name__ == "__main__":
    main()
