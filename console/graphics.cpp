// Lines, boxes, circles, arcs and single pixels on the 640x350 surface.
//
// Every primitive leaves the pen at its last point and makes its attribute
// the drawing colour, so a drawing string that follows carries on from it.
// Pixels are written only through Screen::plot, which drops anything off the
// surface; the walks below also skip the stretches that cannot reach the
// surface, so huge coordinates and radii cost no more than small ones.
#include "console/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace console {

namespace {

using Int = std::int64_t;

constexpr double kTwoPi = 6.283185307179586;
constexpr int kDefaultAspectFactor = 187;  // 187/256: round circles on the 640x350 screen

// The surface keeps only the low four bits of an attribute (four bit planes).
int attribute_bits(int attribute) { return attribute & 15; }

int clamp_coordinate(Int value) {
    return static_cast<int>(std::clamp<Int>(value, -kCoordinateLimit, kCoordinateLimit));
}

void plot(Screen& screen, Int x, Int y, int attribute) {
    if (x < 0 || x >= kPixelWidth || y < 0 || y >= kPixelHeight) return;
    screen.plot(static_cast<int>(x), static_cast<int>(y), attribute);
}

// Walks one line from its left end (a vertical line from its first point)
// and sets the pixels whose mask bit is 1. `phase` counts the mask bits used
// before this line, so a box's sides continue the pattern; the phase after
// the line is returned.
Int walk_line(Screen& screen, Int x1, Int y1, Int x2, Int y2, int attribute, std::uint16_t mask, Int phase) {
    if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
    const Int dx = x2 - x1;
    const Int dy = y2 >= y1 ? y2 - y1 : y1 - y2;
    const Int step = y2 >= y1 ? 1 : -1;
    const bool xMajor = dy < dx;
    const Int major = xMajor ? dx : dy;
    const Int minor = xMajor ? dy : dx;

    // Pixel k lies k steps along the major axis; only the steps whose major
    // coordinate is on the surface can set anything.
    Int first = 0;
    Int last = major;
    if (xMajor) {
        first = std::max(first, -x1);
        last = std::min(last, kPixelWidth - 1 - x1);
    } else if (step > 0) {
        first = std::max(first, -y1);
        last = std::min(last, kPixelHeight - 1 - y1);
    } else {
        first = std::max(first, y1 - (kPixelHeight - 1));
        last = std::min(last, y1);
    }
    for (Int k = first; k <= last; ++k) {
        // Rotating the mask left before each pixel: pixel k sees bit 15 - k mod 16.
        const int bit = 15 - static_cast<int>((phase + k) % 16);
        if (((mask >> bit) & 1) == 0) continue;
        // floor(minor * k / major + 3/4), split so the product never overflows.
        Int offset = 0;
        if (major > 0) {
            const Int product = minor * k;
            offset = product / major + (4 * (product % major) >= major ? 1 : 0);
        }
        if (xMajor) {
            plot(screen, x1 + k, y1 + step * offset, attribute);
        } else {
            plot(screen, x1 + offset, y1 + step * k, attribute);
        }
    }
    return (phase + major + 1) % 16;
}

void fill_box(Screen& screen, Int x1, Int y1, Int x2, Int y2, int attribute) {
    const Int left = std::max<Int>(std::min(x1, x2), 0);
    const Int right = std::min<Int>(std::max(x1, x2), kPixelWidth - 1);
    const Int top = std::max<Int>(std::min(y1, y2), 0);
    const Int bottom = std::min<Int>(std::max(y1, y2), kPixelHeight - 1);
    for (Int y = top; y <= bottom; ++y) {
        for (Int x = left; x <= right; ++x) plot(screen, x, y, attribute);
    }
}

// ---------------------------------------------------------------------------
// Circles and arcs.
//
// The midpoint walk runs u = 0, 1, ... over one octant of the unscaled circle
// of radius r; each step's (u, v) gives eight points, with one axis scaled by
// the aspect factor. In the octant (while u <= v) the walk's v is exactly the
// largest v with (2v - 1)^2 < 4(r^2 - u^2), so the walk can jump ahead to the
// steps that can put a point on the surface instead of taking every step of
// a huge radius.

// Largest v with (2v - 1)^2 < 4(r^2 - u^2), for 0 <= u <= r.
Int octant_v(Int r, Int u) {
    const Int n = 4 * (r * r - u * u);
    Int s = static_cast<Int>(std::sqrt(static_cast<double>(n)));
    while (s > 0 && s * s > n) --s;
    while ((s + 1) * (s + 1) <= n) ++s;
    const Int largestOdd = s * s == n ? s - 1 : s;  // largest m with m^2 < n
    return (largestOdd + 1) / 2;
}

struct Span {
    Int first;
    Int last;
};

// First u in [lo, hi] for which `holds` is true, `holds` being false then
// true along u; hi + 1 when it never holds.
template <typename Predicate>
Int first_where(Int lo, Int hi, Predicate holds) {
    Int end = hi + 1;
    while (lo < end) {
        const Int mid = lo + (end - lo) / 2;
        if (holds(mid)) {
            end = mid;
        } else {
            lo = mid + 1;
        }
    }
    return end;
}

// The u in [0, uLast] where lo <= f(u) <= hi, for f monotonic along u.
template <typename Function>
Span span_where(Int uLast, Int lo, Int hi, bool increasing, Function f) {
    if (lo > hi) return {1, 0};
    if (increasing) {
        const Int first = first_where(0, uLast, [&](Int u) { return f(u) >= lo; });
        const Int last = first_where(0, uLast, [&](Int u) { return f(u) > hi; }) - 1;
        return {first, last};
    }
    const Int first = first_where(0, uLast, [&](Int u) { return f(u) <= hi; });
    const Int last = first_where(0, uLast, [&](Int u) { return f(u) < lo; }) - 1;
    return {first, last};
}

// The counter-clockwise stretch of angles an arc covers; all of them for a
// full circle.
struct AngleRange {
    bool whole = true;
    double start = 0;
    double sweep = 0;

    bool contains(double angle) const {
        if (whole) return true;
        double fromStart = angle - start;
        if (fromStart < 0) fromStart += kTwoPi;
        return fromStart <= sweep;
    }
};

// Angles are expected in 0..2pi (single precision, so 2pi may come in a hair
// above); anything else is brought into that range by its magnitude.
double normal_angle(float angle) {
    double a = std::isfinite(angle) ? std::fabs(static_cast<double>(angle)) : 0.0;
    if (a > kTwoPi + 1e-6) a = std::fmod(a, kTwoPi);
    return a;
}

AngleRange angle_range(const std::optional<Arc>& arc) {
    if (!arc) return {};
    const double start = normal_angle(arc->start);
    const double end = normal_angle(arc->end);
    const double sweep = end >= start ? end - start : end - start + kTwoPi;
    return {false, start, std::max(sweep, 0.0)};
}

class CircleWalk {
public:
    CircleWalk(Screen& screen, Int cx, Int cy, Int r, int aspectFactor, bool scaleHorizontal,
               AngleRange angles, int attribute)
        : screen_(screen),
          cx_(cx),
          cy_(cy),
          r_(r),
          factor_(aspectFactor),
          scaleHorizontal_(scaleHorizontal),
          angles_(angles),
          attribute_(attribute) {}

    void run() {
        // Up to uSafe the walk's v equals octant_v, so the walk may jump to
        // any u there; beyond it the last few steps are taken one by one.
        const Int uSafe = first_where(0, r_, [&](Int u) { return u > octant_v(r_, u); }) - 1;
        std::vector<Span> spans = reachable_spans(uSafe);
        spans.push_back({uSafe, r_});
        std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.first < b.first; });

        Int u = 0;
        Int v = r_;
        Int d = 1 - r_;
        for (const Span& span : spans) {
            if (span.last < u) continue;
            if (span.first > u) {
                u = span.first;
                v = octant_v(r_, u);
                d = (u + 1) * (u + 1) + v * v - v - r_ * r_;
            }
            for (; u <= span.last; ++u) {
                plot_eight(u, v);
                if (u >= v) return;
                if (d < 0) {
                    d += 2 * u + 3;
                } else {
                    d += 2 * (u - v) + 5;
                    --v;
                }
            }
        }
    }

private:
    // floor((t * A + 128) / 256): an offset along the scaled axis.
    Int scaled(Int t) const { return (t * factor_ + 128) / 256; }

    // Plots the points of the unscaled offsets (+-u, +-v) and (+-v, +-u)
    // that lie on the arc; q points up the screen.
    void plot_eight(Int u, Int v) {
        const Int offsets[8][2] = {{u, v}, {-u, v}, {u, -v}, {-u, -v}, {v, u}, {-v, u}, {v, -u}, {-v, -u}};
        for (const auto& offset : offsets) {
            const Int p = offset[0];
            const Int q = offset[1];
            if (!angles_.whole) {
                double angle = std::atan2(static_cast<double>(q), static_cast<double>(p));
                if (angle < 0) angle += kTwoPi;
                if (!angles_.contains(angle)) continue;
            }
            const Int h = scaleHorizontal_ ? (p < 0 ? -scaled(-p) : scaled(p)) : p;
            const Int w = scaleHorizontal_ ? q : (q < 0 ? -scaled(-q) : scaled(q));
            plot(screen_, cx_ + h, cy_ - w, attribute_);
        }
    }

    // For each of the eight point families, the steps u in [0, uLast] at
    // which its point lies on the surface.
    std::vector<Span> reachable_spans(Int uLast) const {
        std::vector<Span> spans;
        const auto alongU = [](Int u) { return u; };
        const auto alongV = [this](Int u) { return octant_v(r_, u); };
        for (int family = 0; family < 2; ++family) {
            // Family 0 has offsets (u, v), family 1 (v, u); u grows and v shrinks.
            const bool horizontalIsU = family == 0;
            for (int horizontalSign : {1, -1}) {
                for (int verticalSign : {1, -1}) {
                    // Offsets along each axis that keep the point on the surface.
                    const Int hLo = horizontalSign > 0 ? -cx_ : cx_ - (kPixelWidth - 1);
                    const Int hHi = horizontalSign > 0 ? kPixelWidth - 1 - cx_ : cx_;
                    const Int wLo = verticalSign > 0 ? cy_ - (kPixelHeight - 1) : -cy_;
                    const Int wHi = verticalSign > 0 ? cy_ : kPixelHeight - 1 - cy_;
                    const auto horizontal = [&](Int u) {
                        const Int t = horizontalIsU ? alongU(u) : alongV(u);
                        return scaleHorizontal_ ? scaled(t) : t;
                    };
                    const auto vertical = [&](Int u) {
                        const Int t = horizontalIsU ? alongV(u) : alongU(u);
                        return scaleHorizontal_ ? t : scaled(t);
                    };
                    const Span a = span_where(uLast, hLo, hHi, horizontalIsU, horizontal);
                    const Span b = span_where(uLast, wLo, wHi, !horizontalIsU, vertical);
                    const Span both{std::max(a.first, b.first), std::min(a.last, b.last)};
                    if (both.first <= both.last) spans.push_back(both);
                }
            }
        }
        return spans;
    }

    Screen& screen_;
    Int cx_;
    Int cy_;
    Int r_;
    Int factor_;
    bool scaleHorizontal_;
    AngleRange angles_;
    int attribute_;
};

}  // namespace

int round_coordinate(float value) {
    if (std::isnan(value)) return 0;
    const float limit = static_cast<float>(kCoordinateLimit);
    return static_cast<int>(std::nearbyint(std::clamp(value, -limit, limit)));
}

void draw_line(Screen& screen, Point from, Point to, int attribute, std::uint16_t styleMask, LineForm form) {
    attribute = attribute_bits(attribute);
    const Int x1 = from.x, y1 = from.y, x2 = to.x, y2 = to.y;
    switch (form) {
        case LineForm::Line: walk_line(screen, x1, y1, x2, y2, attribute, styleMask, 0); break;
        case LineForm::Box: {
            // The pattern runs on round the four sides instead of restarting.
            Int phase = walk_line(screen, x1, y1, x2, y1, attribute, styleMask, 0);
            phase = walk_line(screen, x2, y1, x2, y2, attribute, styleMask, phase);
            phase = walk_line(screen, x2, y2, x1, y2, attribute, styleMask, phase);
            walk_line(screen, x1, y2, x1, y1, attribute, styleMask, phase);
            break;
        }
        case LineForm::FilledBox: fill_box(screen, x1, y1, x2, y2, attribute); break;
    }
    screen.pen = {clamp_coordinate(to.x), clamp_coordinate(to.y)};
    screen.drawingColour = attribute;
}

void draw_line(Screen& screen, float x1, float y1, float x2, float y2, int attribute, std::uint16_t styleMask,
               LineForm form) {
    draw_line(screen, Point{round_coordinate(x1), round_coordinate(y1)},
              Point{round_coordinate(x2), round_coordinate(y2)}, attribute, styleMask, form);
}

void draw_circle(Screen& screen, float x, float y, float radius, int attribute, std::optional<Arc> arc,
                 std::optional<float> aspect) {
    attribute = attribute_bits(attribute);
    const int cx = round_coordinate(x);
    const int cy = round_coordinate(y);
    screen.pen = {cx, cy};
    screen.drawingColour = attribute;

    const int r = round_coordinate(radius);
    if (r < 0) return;

    int factor = kDefaultAspectFactor;
    bool scaleHorizontal = false;
    if (aspect && !std::isnan(*aspect)) {
        const double a = *aspect;
        // An aspect above 1 scales the horizontal axis by its inverse instead.
        scaleHorizontal = a > 1;
        const double scaledFactor = std::nearbyint(scaleHorizontal ? 256.0 / a : a * 256.0);
        factor = static_cast<int>(std::clamp(scaledFactor, 0.0, 256.0));
    }
    CircleWalk(screen, cx, cy, r, factor, scaleHorizontal, angle_range(arc), attribute).run();
}

void set_pixel(Screen& screen, float x, float y, int attribute) {
    attribute = attribute_bits(attribute);
    const int px = round_coordinate(x);
    const int py = round_coordinate(y);
    plot(screen, px, py, attribute);
    screen.pen = {px, py};
    screen.drawingColour = attribute;
}

}  // namespace console
