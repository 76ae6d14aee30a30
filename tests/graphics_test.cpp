// Lines, boxes, circles, arcs and pixels on the graphics surface, pixel for
// pixel: small pictures for the rules, property loops for symmetry and the
// style mask, and a plain step-by-step midpoint walk as the reference for
// circles of every size.
#include "console/graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "tests/pixel_art.h"

namespace {

using console::Arc;
using console::LineForm;
using console::Point;
using console::Screen;
using testing_support::art;
using testing_support::graphics_screen;
using testing_support::lit_pixels;
using testing_support::pixel_art;
using PixelSet = std::set<std::pair<int, int>>;

// ---------------------------------------------------------------------------
// Coordinates

TEST(RoundCoordinate, NearestWithHalvesToEven) {
    // Ties go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2, and 174.5 gives 174
    // while 319.5 gives 320. The values 2.49 and 2.51 on either side of a tie show that only an
    // exact half gets this treatment.
    const struct {
        float value;
        int expected;
    } cases[] = {
        {0.0f, 0},   {0.5f, 0},  {1.5f, 2},  {2.5f, 2},   {3.5f, 4},     {-0.5f, 0},
        {-1.5f, -2}, {2.49f, 2}, {2.51f, 3}, {-2.7f, -3}, {319.5f, 320}, {174.5f, 174},
    };
    for (const auto& c : cases) EXPECT_EQ(console::round_coordinate(c.value), c.expected) << c.value;
}

// Values beyond the limit are pinned to it with their sign kept, and NaN, which has no nearest
// integer, becomes 0. A float of 1e9 is exact and inside the limit, so it must come through
// unchanged.
TEST(RoundCoordinate, FarAndUndefinedValuesStayInRange) {
    EXPECT_EQ(console::round_coordinate(1e20f), console::kCoordinateLimit);
    EXPECT_EQ(console::round_coordinate(-1e20f), -console::kCoordinateLimit);
    EXPECT_EQ(console::round_coordinate(std::numeric_limits<float>::infinity()), console::kCoordinateLimit);
    EXPECT_EQ(console::round_coordinate(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(console::round_coordinate(1e9f), 1000000000);
}

// ---------------------------------------------------------------------------
// Lines

struct LineCase {
    const char* name;
    Point from;
    Point to;
    std::uint16_t mask;
    // The size of this picture also sets the size of the area compared, so blank rows and columns
    // in it are checked too.
    std::string expected;  // art of x 0.., y 0.. in attribute 15
};

// Both directions of every non-vertical line give the same pixels: the walk
// always starts at the left end, so even the mask phase agrees.
TEST(DrawLine, PixelsOfSmallLinesInBothDirections) {
    // In the alternating case, 0xAAAA lights the even steps of an 18-pixel walk: x = 0 and 2 on
    // row 0, 4 to 10 on row 1, 12 to 16 on row 2. Step 16 is past the end of the mask and takes
    // bit 15 again. The two steep cases are mirror images, with the column changing after the same
    // number of steps whether y grows or shrinks.
    const LineCase cases[] = {
        {"mask 0xFF00 walked from the left end", {8, 0}, {0, 0}, 0xFF00, art({"########."})},
        {"row step comes at x = 2", {0, 0}, {8, 1}, 0xFFFF, art({"##.......", "..#######"})},
        {"the 3/4 rule steps early", {0, 0}, {3, 1}, 0xFFFF, art({"#...", ".###"})},
        {"one in five", {0, 0}, {5, 1}, 0xFFFF, art({"##....", "..####"})},
        {"diagonal", {0, 0}, {3, 3}, 0xFFFF, art({"#...", ".#..", "..#.", "...#"})},
        {"steep, going down",
         {0, 0},
         {2, 7},
         0xFFFF,
         art({"#..", ".#.", ".#.", ".#.", ".#.", "..#", "..#", "..#"})},
        {"steep, going up",
         {0, 7},
         {2, 0},
         0xFFFF,
         art({"..#", "..#", "..#", ".#.", ".#.", ".#.", ".#.", "#.."})},
        {"alternating mask on a shallow line",
         {0, 0},
         {17, 2},
         0xAAAA,
         art({"#.#...............", "....#.#.#.#.......", "............#.#.#."})},
        {"single point", {2, 1}, {2, 1}, 0xFFFF, art({"...", "..#"})},
        {"single point, first mask bit clear", {2, 1}, {2, 1}, 0x7FFF, art({"...", "..."})},
    };
    for (const LineCase& c : cases) {
        for (const bool reversed : {false, true}) {
            Screen s = graphics_screen();
            // Only the order of the end points changes; the expected picture is the same for both
            // passes. A masked line walked from its right end would fail the first case, where the
            // unlit ninth pixel has to be at x = 8.
            const Point a = reversed ? c.to : c.from;
            const Point b = reversed ? c.from : c.to;
            console::draw_line(s, static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
                               static_cast<float>(b.y), 15, c.mask);
            // Each row of the art ends in a newline, so the first newline's position is the width,
            // and a row takes width + 1 characters. For "#...", ".###" that is width 4 and 10 / 5
            // = 2 rows.
            const int width = static_cast<int>(c.expected.find('\n'));
            const int height = static_cast<int>(c.expected.size()) / (width + 1);
            std::string drawn = pixel_art(s, 0, 0, width - 1, height - 1);
            // The drawn picture shows attribute 15 as F, while the expected art marks it with #.
            // Any other attribute keeps its own character and so still fails the comparison.
            for (char& ch : drawn) ch = ch == 'F' ? '#' : ch;
            EXPECT_EQ(drawn, c.expected) << c.name << (reversed ? " (reversed)" : "");
            // The picture covers only its own rectangle, so the lit pixels of the whole surface
            // are counted as well.
            EXPECT_EQ(lit_pixels(s).size(),
                      static_cast<std::size_t>(std::count(c.expected.begin(), c.expected.end(), '#')))
                << c.name << ": nothing outside the picture";
        }
    }
}

TEST(DrawLine, MaskZeroBitsLeaveWhatWasThere) {
    // The surface starts filled with attribute 3. Bits 15 to 8 write eight pixels of 14, bits 7 to
    // 0 leave eight pixels alone, and x = 16 lies beyond the line, which makes nine 3s in a row.
    Screen s = graphics_screen(3);
    console::draw_line(s, 0, 0, 15, 0, 14, 0xFF00);
    EXPECT_EQ(pixel_art(s, 0, 0, 16, 0), "EEEEEEEE333333333\n");
}

TEST(DrawLine, MaskRestartsAfterSixteenPixels) {
    // Pixel 1 uses bit 15, pixel 16 bit 0, pixel 17 bit 15 again.
    Screen s = graphics_screen();
    console::draw_line(s, 0, 0, 17, 0, 9, 0x8001);
    EXPECT_EQ(pixel_art(s, 0, 0, 17, 0), "9..............99.\n");
}

// With 0x8000 only steps 0 and 16 are lit, so the mask shows which end the walk began at. Going
// down from 0 lights y = 0 and 16; going up from 17 lights y = 17 and 1. Sorting the end points of
// a vertical line would make both sets equal and break this.
TEST(DrawLine, VerticalLinesAreWalkedInTheOrderGiven) {
    Screen down = graphics_screen();
    console::draw_line(down, 5, 0, 5, 17, 15, 0x8000);
    EXPECT_EQ(lit_pixels(down), (PixelSet{{5, 0}, {5, 16}}));

    Screen up = graphics_screen();
    console::draw_line(up, 5, 17, 5, 0, 15, 0x8000);
    EXPECT_EQ(lit_pixels(up), (PixelSet{{5, 17}, {5, 1}}));
}

TEST(DrawLine, EachCallStartsWithItsOwnMask) {
    // Had the phase carried over from the first call, the second line would begin at bit 10 and
    // draw nothing, since bits 10 to 6 of 0xA000 are clear.
    Screen s = graphics_screen();
    console::draw_line(s, 0, 0, 4, 0, 15, 0xA000);  // five pixels: bits 15..11
    console::draw_line(s, 0, 1, 4, 1, 15, 0xA000);
    EXPECT_EQ(pixel_art(s, 0, 0, 4, 1), art({"F.F..", "F.F.."}));
}

TEST(DrawLine, SingleFloatCoordinatesAreRoundedHalvesToEven) {
    Screen s = graphics_screen();
    console::draw_line(s, 0.5f, 1.5f, 2.5f, 1.4f, 7);  // (0, 2) to (2, 1)
    EXPECT_EQ(lit_pixels(s), (PixelSet{{0, 2}, {1, 1}, {2, 1}}));
    // The pen holds the rounded end point, not the floats that were passed in.
    EXPECT_EQ(s.pen.x, 2);
    EXPECT_EQ(s.pen.y, 1);
}

TEST(DrawLine, LinesOffTheSurfaceSetOnlyWhatFallsOnIt) {
    // The diagonal through the origin: only (i, i) for the rows of the surface.
    Screen s = graphics_screen();
    // The line is two thousand million steps long, yet its pixels on the surface must still fall
    // exactly on the diagonal. It leaves at the bottom edge, because the surface has fewer rows
    // than columns.
    console::draw_line(s, -1e9f, -1e9f, 1e9f, 1e9f, 15);
    PixelSet diagonal;
    for (int i = 0; i < console::kPixelHeight; ++i) diagonal.insert({i, i});
    EXPECT_EQ(lit_pixels(s), diagonal);

    Screen row = graphics_screen();
    // Given from right to left, with both ends far outside, the line must still fill its row from
    // edge to edge.
    console::draw_line(row, 1e9f, 100, -1e9f, 100, 4);
    EXPECT_EQ(lit_pixels(row).size(), static_cast<std::size_t>(console::kPixelWidth));
    EXPECT_EQ(row.pixel(0, 100), 4);
    EXPECT_EQ(row.pixel(639, 100), 4);

    Screen none = graphics_screen();
    // These three lines miss the surface narrowly: one row above it, one column to its right, and
    // a shallow slope that stays below the last row.
    console::draw_line(none, -5, -1, 700, -1, 15);
    console::draw_line(none, 640, 0, 640, 349, 15);
    console::draw_line(none, -1e9f, 400, 1e9f, 351, 15);
    EXPECT_TRUE(lit_pixels(none).empty());
}

TEST(DrawLine, MaskPhaseCountsThePixelsOffTheSurface) {
    // Pixel x of this line is step x + 1000 of the walk; 1000 mod 16 is 8.
    Screen s = graphics_screen();
    // At x = 0 the walk is at bit 7, which is clear, as are the bits down to 0 at x = 7. Step 1008
    // at x = 8 starts the mask afresh, so x = 8 to 15 are lit. Starting the mask at the first
    // visible pixel would light x = 0 to 7 instead.
    console::draw_line(s, -1000, 0, 100, 0, 15, 0xFF00);
    EXPECT_EQ(pixel_art(s, 0, 0, 23, 0), "........FFFFFFFF........\n");
}

// ---------------------------------------------------------------------------
// Boxes

TEST(DrawBox, SolidOutlineHasFourSidesAndNothingInside) {
    Screen s = graphics_screen();
    console::draw_line(s, 270, 120, 360, 180, 15, console::kSolidMask, LineForm::Box);
    PixelSet outline;
    // Both loops include their end values, so each corner is inserted twice and the set keeps one
    // copy. That leaves 2 * 91 + 2 * 61 - 4 = 300 pixels.
    for (int x = 270; x <= 360; ++x) outline.insert({x, 120}), outline.insert({x, 180});
    for (int y = 120; y <= 180; ++y) outline.insert({270, y}), outline.insert({360, y});
    EXPECT_EQ(lit_pixels(s), outline);
    // The pen rests on the second corner given, although the outline closes at the first.
    EXPECT_EQ(s.pen.x, 360);
    EXPECT_EQ(s.pen.y, 180);
    EXPECT_EQ(s.drawingColour, 15);
}

TEST(DrawBox, MaskRunsOnRoundTheSides) {
    // Top 5 pixels (bits 15-11), right side down (10-7), bottom from the left
    // (6-2), left side up (1, 0, 15, 14) of 1010101010101010.
    Screen s = graphics_screen();
    // A corner belongs to two sides and is lit if either side's bit is set. The pixel (0, 3) is
    // skipped by the bottom side at bit 6 but drawn by the left side at bit 1.
    console::draw_line(s, 0, 0, 4, 3, 15, 0xAAAA, LineForm::Box);
    EXPECT_EQ(pixel_art(s, 0, 0, 5, 4), art({"F.F.F.", "F...F.", "......", "FF.FF.", "......"}));
}

// Moves the bit for step n to bit 15, where a new line starts reading, and brings the bits pushed
// off the top back in at the bottom: 0x1234 rotated by 4 is 0x2341. The cast drops what the
// promoted shift leaves above bit 15. A count of 0 or 16 returns the mask unchanged; n must not be
// negative.
uint16_t rotate_left(std::uint16_t mask, int n) {
    n %= 16;
    return static_cast<std::uint16_t>((mask << n) | (mask >> ((16 - n) % 16)));
}

TEST(DrawBox, OutlineEqualsItsSidesWithTheMaskCarriedOn) {
    const std::uint16_t masks[] = {0xFFFF, 0xFF00, 0xAAAA, 0x8001, 0x1234, 0xF0F0, 0x0001};
    // The corners come in differing orders, and the flat, narrow and single-pixel boxes make sides
    // overlap or shrink to one pixel. The last two boxes hang over the bottom right and top left
    // of the surface, so the carried mask has to count clipped pixels too.
    const std::pair<Point, Point> boxes[] = {
        {{10, 10}, {40, 30}}, {{40, 30}, {10, 10}}, {{40, 10}, {10, 30}},     {{7, 7}, {7, 20}},
        {{3, 50}, {21, 50}},  {{5, 5}, {5, 5}},     {{630, 340}, {660, 360}}, {{-20, -3}, {9, 4}},
    };
    for (const std::uint16_t mask : masks) {
        for (const auto& [a, b] : boxes) {
            Screen box = graphics_screen();
            console::draw_line(box, a, b, 12, mask, LineForm::Box);

            // The same four sides as separate lines, each mask rotated by the
            // pixels of the sides before it.
            Screen sides = graphics_screen();
            // Top, second vertical side, bottom, first vertical side, back to the start. The order
            // matters twice over: it fixes how much mask each side has used up, and vertical lines
            // are walked in the direction given.
            const Point corners[5] = {a, {b.x, a.y}, b, {a.x, b.y}, a};
            int walked = 0;
            for (int i = 0; i < 4; ++i) {
                const Point p = corners[i];
                const Point q = corners[i + 1];
                console::draw_line(sides, p, q, 12, rotate_left(mask, walked));
                // A side counts both of its corners, so a shared corner uses up two mask bits. For
                // the box from (0, 0) to (4, 3) the sides take 5, 4, 5 and 4 pixels and start at
                // steps 0, 5, 9 and 14.
                walked += std::max(std::abs(q.x - p.x), std::abs(q.y - p.y)) + 1;
            }
            // Whole surfaces are compared, so a stray pixel anywhere shows up.
            EXPECT_EQ(box.pixels, sides.pixels)
                << "mask " << mask << " box " << a.x << "," << a.y << " " << b.x << "," << b.y;
            EXPECT_EQ(box.pen.x, b.x);
            EXPECT_EQ(box.pen.y, b.y);
        }
    }
}

TEST(DrawBox, FilledBoxSetsEveryPixelWhateverTheMask) {
    Screen s = graphics_screen();
    // The corners are given bottom right first, and an all-zero mask would draw nothing if the
    // fill obeyed it. The result is columns 2 to 5 by rows 1 to 3, with the pen on the second
    // corner as given, not on the larger one.
    console::draw_line(s, 5, 3, 2, 1, 6, 0x0000, LineForm::FilledBox);
    EXPECT_EQ(pixel_art(s, 0, 0, 6, 4), art({".......", "..6666.", "..6666.", "..6666.", "......."}));
    EXPECT_EQ(s.pen.x, 2);
    EXPECT_EQ(s.pen.y, 1);
    EXPECT_EQ(s.drawingColour, 6);
}

TEST(DrawBox, HugeFilledBoxCoversTheSurfaceOnce) {
    Screen s = graphics_screen();
    console::draw_line(s, -1e9f, -1e9f, 1e9f, 1e9f, 2, console::kSolidMask, LineForm::FilledBox);
    EXPECT_EQ(lit_pixels(s).size(), static_cast<std::size_t>(console::kPixelWidth * console::kPixelHeight));
}

// ---------------------------------------------------------------------------
// Pen and drawing colour

TEST(PenAndColour, EachPrimitiveLeavesItsPointAndAttribute) {
    Screen s = graphics_screen();
    console::draw_line(s, 10, 20, 30, 40, 14, 0xFF00);
    EXPECT_EQ(std::make_pair(s.pen.x, s.pen.y), std::make_pair(30, 40));
    EXPECT_EQ(s.drawingColour, 14);

    // For an arc the pen goes to the centre, not to either end of the curve.
    console::draw_circle(s, 320, 40, 45, 12, Arc{0.4f, 1.9f});
    EXPECT_EQ(std::make_pair(s.pen.x, s.pen.y), std::make_pair(320, 40));
    EXPECT_EQ(s.drawingColour, 12);

    console::set_pixel(s, 100.5f, 7.5f, 3);
    EXPECT_EQ(std::make_pair(s.pen.x, s.pen.y), std::make_pair(100, 8));
    EXPECT_EQ(s.drawingColour, 3);
    EXPECT_EQ(s.pixel(100, 8), 3);
}

TEST(PenAndColour, PixelOffTheSurfaceStillMovesThePen) {
    Screen s = graphics_screen();
    // Pen and colour are updated even when no pixel is written, and the pen keeps the off-surface
    // point without clipping it to the edge.
    console::set_pixel(s, -12, 400, 5);
    EXPECT_EQ(std::make_pair(s.pen.x, s.pen.y), std::make_pair(-12, 400));
    EXPECT_EQ(s.drawingColour, 5);
    EXPECT_TRUE(lit_pixels(s).empty());
}

TEST(PenAndColour, OnlyTheLowFourBitsOfAnAttributeCount) {
    Screen s = graphics_screen();
    console::draw_line(s, 0, 0, 0, 0, 0x1E);
    EXPECT_EQ(s.pixel(0, 0), 14);
    EXPECT_EQ(s.drawingColour, 14);
}

// ---------------------------------------------------------------------------
// Circles

// The midpoint walk one step at a time, with every point of every step: the
// reference for full circles. `factor` is the 8.8 aspect factor.
PixelSet reference_circle(long long cx, long long cy, long long r, int factor, bool scaleHorizontal) {
    PixelSet points;
    // Scales by factor / 256, with 128 added to round to nearest. Offsets here are zero or more,
    // so the division rounds down: for 187, 45 gives 8543 / 256 = 33. A factor of 256 returns t
    // itself.
    const auto scaled = [factor](long long t) { return (t * factor + 128) / 256; };
    // Clipping happens per point and the walk goes on regardless, so points off the surface do not
    // affect those that follow.
    const auto add = [&](long long x, long long y) {
        if (x >= 0 && x < console::kPixelWidth && y >= 0 && y < console::kPixelHeight) {
            points.insert({static_cast<int>(x), static_cast<int>(y)});
        }
    };
    // Here u grows from 0, v shrinks from r, and the sign of d tells whether v stays. For r = 5
    // the steps are (0,5), (1,5), (2,5), (3,4), (4,3), with d running -4, -1, 4, 3, 6.
    long long u = 0, v = r, d = 1 - r;
    while (true) {
        // Four sign pairs, each with u and v in both roles, give the eight octants. Scaling
        // touches one axis only, and the set absorbs points that coincide on the axes or after
        // scaling.
        for (const int sx : {1, -1}) {
            for (const int sy : {1, -1}) {
                if (scaleHorizontal) {
                    add(cx + sx * scaled(u), cy + sy * v);
                    add(cx + sx * scaled(v), cy + sy * u);
                } else {
                    add(cx + sx * u, cy + sy * scaled(v));
                    add(cx + sx * v, cy + sy * scaled(u));
                }
            }
        }
        // The test comes after plotting, so the last step is drawn even when u has passed v, as
        // (4,3) for r = 5. With r = 0 the single centre point is drawn and the walk ends.
        if (u >= v) break;
        if (d < 0) {
            d += 2 * u + 3;
        } else {
            // This uses the old values of u and v, so it has to come before both are changed.
            d += 2 * (u - v) + 5;
            --v;
        }
        ++u;
    }
    return points;
}

PixelSet circle_pixels(float x, float y, float r, std::optional<Arc> arc = {},
                       std::optional<float> aspect = {}) {
    // Each call draws on a fresh surface, so two results can be compared or merged as sets without
    // leftovers from earlier circles.
    Screen s = graphics_screen();
    console::draw_circle(s, x, y, r, 15, arc, aspect);
    return lit_pixels(s);
}

TEST(DrawCircle, SmallCirclesPixelForPixel) {
    // Radius 5 by default has vertical radius (5 * 187 + 128) / 256 = 4, hence 11 by 9 pixels.
    // Aspect 2 halves the horizontal offsets instead, (5 * 128 + 128) / 256 = 3, hence 7 by 11.
    struct {
        const char* name;
        float radius;
        std::optional<float> aspect;
        std::string expected;  // centred in the picture
    } cases[] = {
        {"radius 5, default aspect",
         5,
         {},
         art({"...#####...", "..#.....#..", ".#.......#.", "#.........#", "#.........#", "#.........#",
              ".#.......#.", "..#.....#..", "...#####..."})},
        {"radius 5, aspect 2 scales the width instead", 5, 2.0f,
         art({"..###..", ".#...#.", ".#...#.", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#",
              ".#...#.", ".#...#.", "..###.."})},
        {"radius 1", 1, {}, art({".#.", "#.#", ".#."})},
        {"radius 0", 0, {}, art({"#"})},
    };
    for (const auto& c : cases) {
        const int width = static_cast<int>(c.expected.find('\n'));
        const int height = static_cast<int>(c.expected.size()) / (width + 1);
        Screen s = graphics_screen();
        console::draw_circle(s, 100, 100, c.radius, 15, {}, c.aspect);
        // The pictures have odd widths and heights, so half of each, rounded down, on both sides
        // puts the centre (100, 100) in the middle cell.
        std::string drawn =
            pixel_art(s, 100 - width / 2, 100 - height / 2, 100 + width / 2, 100 + height / 2);
        for (char& ch : drawn) ch = ch == 'F' ? '#' : ch;
        EXPECT_EQ(drawn, c.expected) << c.name;
        EXPECT_EQ(lit_pixels(s).size(),
                  static_cast<std::size_t>(std::count(c.expected.begin(), c.expected.end(), '#')))
            << c.name;
    }
}

TEST(DrawCircle, RadiusNineCircleWithDefaultAspect) {
    // Steps (0,9) (1,9) (2,9) (3,8) (4,8) (5,7) (6,7) (7,6); vertical
    // offsets floor((187t + 128) / 256) of 0..9 are 0 1 1 2 3 4 4 5 6 7.
    Screen s = graphics_screen();
    // With horizontal radius 9 and vertical radius 7, the centre (9, 7) makes the circle touch
    // column 0 and row 0, and the 19 by 15 picture holds all of it.
    console::draw_circle(s, 9, 7, 9, 15);
    EXPECT_EQ(pixel_art(s, 0, 0, 18, 14), art({
                                              ".......FFFFF.......",
                                              ".....FF.....FF.....",
                                              "...FF.........FF...",
                                              "..F.............F..",
                                              ".F...............F.",
                                              ".F...............F.",
                                              "F.................F",
                                              "F.................F",
                                              "F.................F",
                                              ".F...............F.",
                                              ".F...............F.",
                                              "..F.............F..",
                                              "...FF.........FF...",
                                              ".....FF.....FF.....",
                                              ".......FFFFF.......",
                                          }));
}

TEST(DrawCircle, DefaultAspectGivesTheVerticalRadius) {
    // floor((45 * 187 + 128) / 256) = 33.
    const PixelSet circle = circle_pixels(320, 40, 45);
    int top = 1000, bottom = -1, left = 1000, right = -1;
    for (const auto& [x, y] : circle) {
        top = std::min(top, y), bottom = std::max(bottom, y);
        left = std::min(left, x), right = std::max(right, x);
    }
    EXPECT_EQ(top, 40 - 33);
    EXPECT_EQ(bottom, 40 + 33);
    EXPECT_EQ(left, 320 - 45);
    EXPECT_EQ(right, 320 + 45);
    EXPECT_TRUE(circle.count({320, 7}));
    EXPECT_TRUE(circle.count({275, 40}));
}

TEST(DrawCircle, AspectFactors) {
    // 0.41 * 256 rounds to 105: vertical radius floor((166 * 105 + 128) / 256) = 68.
    const PixelSet flat = circle_pixels(320, 175, 166, {}, 0.41f);
    // The set is ordered by x first, so its first element is a leftmost pixel; the top has to be
    // searched for.
    EXPECT_EQ(flat.begin()->first, 320 - 166);
    int top = 1000;
    for (const auto& p : flat) top = std::min(top, p.second);
    EXPECT_EQ(top, 175 - 68);

    // Aspect 1 is an unscaled midpoint circle.
    EXPECT_EQ(circle_pixels(320, 175, 100, {}, 1.0f), reference_circle(320, 175, 100, 256, false));
    // Aspect 4 scales the width by 64/256.
    EXPECT_EQ(circle_pixels(320, 175, 100, {}, 4.0f), reference_circle(320, 175, 100, 64, true));
    // Aspect 0 flattens the circle to its horizontal diameter.
    const PixelSet line = circle_pixels(320, 175, 10, {}, 0.0f);
    for (const auto& p : line) EXPECT_EQ(p.second, 175);
    // Offsets -10 to 10 give 21 columns, so the flattened circle has no gaps.
    EXPECT_EQ(line.size(), 21u);
}

TEST(DrawCircle, OctantSymmetry) {
    for (const std::optional<float> aspect : {std::optional<float>{}, std::optional<float>{1.0f},
                                              std::optional<float>{0.41f}, std::optional<float>{2.5f}}) {
        for (int r = 0; r <= 80; ++r) {
            // The centre and radii keep the circle wholly on the surface; clipping at an edge
            // would break the symmetry being checked.
            const PixelSet circle = circle_pixels(320, 175, static_cast<float>(r), {}, aspect);
            for (const auto& [x, y] : circle) {
                const int dx = x - 320, dy = y - 175;
                ASSERT_TRUE(circle.count({320 - dx, y})) << "r " << r << " mirror left-right";
                ASSERT_TRUE(circle.count({x, 175 - dy})) << "r " << r << " mirror top-bottom";
                // Swapping the two offsets is valid only when neither axis is scaled. The empty
                // aspect compares unequal to 1, so the default is left out as well.
                if (aspect == 1.0f) {
                    ASSERT_TRUE(circle.count({320 + dy, 175 + dx})) << "r " << r << " diagonal";
                }
            }
        }
    }
}

TEST(DrawCircle, MatchesTheStepByStepWalkOnAndOffTheSurface) {
    // All values are whole numbers that a float holds exactly, so the casts hand the reference the
    // same circle. Radius 700 round the middle encloses the surface by default and draws nothing,
    // but aspect 3 narrows it to (700 * 85 + 128) / 256 = 232 columns each way, which brings its
    // sides into view.
    struct {
        float x, y, r;
    } cases[] = {
        {320, 175, 0},
        {320, 175, 1},
        {320, 175, 2},
        {320, 175, 3},
        {320, 175, 170},
        {0, 0, 30},
        {639, 349, 57},
        {-20, 175, 60},
        {320, -50, 120},
        {700, 400, 300},
        {320, 175, 700},
        {-3000, 175, 3200},
        {320, 5000, 6650},
        {100000, 175, 99700},
        {0, 0, 1000},
        {320, 175, 420},
        {1000, 1000, 1200},
        {-70391, 51827, 1e5f},
        // Radius 2.5e6 touching the surface at its right end and at its bottom.
        {-2499680, 175, 2.5e6f},
        {320, -1825997, 2.5e6f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(circle_pixels(c.x, c.y, c.r),
                  reference_circle(static_cast<long long>(c.x), static_cast<long long>(c.y),
                                   static_cast<long long>(c.r), 187, false))
            << c.x << "," << c.y << " r " << c.r;
        // 256 / 3 rounds to 85, and an aspect above 1 scales the width.
        EXPECT_EQ(circle_pixels(c.x, c.y, c.r, {}, 3.0f),
                  reference_circle(static_cast<long long>(c.x), static_cast<long long>(c.y),
                                   static_cast<long long>(c.r), 85, true))
            << c.x << "," << c.y << " r " << c.r << " aspect 3";
    }
    // The radii run from a single point to circles that reach past all four edges, such as 400
    // with its vertical radius of 292.
    for (int r = 0; r <= 400; ++r) {
        ASSERT_EQ(circle_pixels(300, 160, static_cast<float>(r)), reference_circle(300, 160, r, 187, false))
            << "r " << r;
    }
}

TEST(DrawCircle, HugeRadiusDrawsOnlyItsVisibleStretch) {
    // Centre far below the surface, radius a thousand million: the top of the
    // circle is a flat run; 730468864 is a single-precision value and the
    // vertical radius floor((1e9 * 187 + 128) / 256) is 730468750.
    Screen s = graphics_screen();
    console::draw_circle(s, 320, 730468864.0f, 1e9f, 15);
    EXPECT_EQ(lit_pixels(s).size(), static_cast<std::size_t>(console::kPixelWidth));
    // The top row is 730468864 - 730468750 = 114. Across 320 columns to either side, a circle this
    // large drops by far less than a pixel, so the whole row is lit.
    for (const auto& [x, y] : lit_pixels(s)) EXPECT_EQ(y, 114) << x;
    // A circle that encloses the whole surface draws nothing.
    EXPECT_TRUE(circle_pixels(320, 175, 1e9f).empty());
    EXPECT_TRUE(circle_pixels(320, 175, 1e9f, Arc{0.4f, 1.9f}, 0.5f).empty());
    // A negative radius draws nothing but still moves the pen.
    Screen n = graphics_screen();
    console::draw_circle(n, 10, 20, -5, 4);
    EXPECT_TRUE(lit_pixels(n).empty());
    EXPECT_EQ(std::make_pair(n.pen.x, n.pen.y), std::make_pair(10, 20));
}

// ---------------------------------------------------------------------------
// Arcs

TEST(DrawArc, UpperArcAndTheRestMakeTheCircle) {
    const PixelSet circle = circle_pixels(320, 40, 45);
    const PixelSet upper = circle_pixels(320, 40, 45, Arc{0.4f, 1.9f});
    // A start greater than the end runs on through 0: from 1.9 past the left, the bottom and the
    // right to 0.4. Angles are radians, counted from the right and upwards, so the top at about
    // 1.571 belongs to the first arc.
    const PixelSet rest = circle_pixels(320, 40, 45, Arc{1.9f, 0.4f});
    for (const auto& p : upper) EXPECT_LT(p.second, 40) << "upper arc stays above the centre";
    EXPECT_TRUE(upper.count({320, 7}));
    EXPECT_FALSE(upper.count({275, 40}));
    EXPECT_TRUE(rest.count({275, 40}));
    EXPECT_TRUE(rest.count({365, 40}));
    EXPECT_TRUE(rest.count({320, 73}));
    EXPECT_FALSE(rest.count({320, 7}));
    PixelSet both = upper;
    both.insert(rest.begin(), rest.end());
    // The two arcs may share pixels where they meet, but must leave no gap there and add nothing
    // outside the circle.
    EXPECT_EQ(both, circle);
}

TEST(DrawArc, QuarterAndHalfArcs) {
    // The first quadrant: right of and above the centre, ends on the axes.
    const PixelSet quarter = circle_pixels(360, 179, 81, Arc{0, 1.57f});
    for (const auto& [x, y] : quarter) {
        EXPECT_GE(x, 360);
        EXPECT_LE(y, 179);
    }
    EXPECT_TRUE(quarter.count({441, 179}));
    EXPECT_TRUE(quarter.count({361, 120}));  // pi/2 itself lies just past 1.57

    // 4.7 round through 0 to 1.57: the right half.
    const PixelSet right = circle_pixels(410, 160, 27, Arc{4.7f, 1.57f});
    for (const auto& p : right) EXPECT_GE(p.first, 410);
    EXPECT_TRUE(right.count({437, 160}));

    // A full turn as an arc is the circle.
    EXPECT_EQ(circle_pixels(320, 175, 50, Arc{0, 6.2831855f}), circle_pixels(320, 175, 50));
}

// The point at `angle` on the curve, before rounding to its pixel.
std::pair<double, double> curve_point(double cx, double cy, double r, double angle, double factor) {
    // Rows count downwards while angles turn upwards, hence the minus on y. The factor flattens
    // only the vertical part.
    return {cx + r * std::cos(angle), cy - r * std::sin(angle) * factor / 256.0};
}

TEST(DrawArc, EndsLieWithinOnePixelOfTheCurveAndNothingStraysBeyond) {
    const double cx = 320, cy = 175;
    for (const float r : {10.0f, 27.0f, 40.0f, 45.0f, 81.0f, 120.0f}) {
        const PixelSet circle = circle_pixels(320, 175, r);
        // Starts go from 0 to 6.2 and ends from 0.1 to 6.1 in tenths of a radian, so many pairs
        // have the start above the end and wrap through 0. Equal pairs, such as 6 and 6, are
        // skipped.
        for (int i = 0; i < 63; i += 2) {
            for (int j = 1; j < 63; j += 5) {
                const float start = static_cast<float>(i) / 10.0f, end = static_cast<float>(j) / 10.0f;
                if (start == end) continue;
                const PixelSet arc = circle_pixels(320, 175, r, Arc{start, end});
                for (const auto& p : arc) ASSERT_TRUE(circle.count(p));
                for (const float angle : {start, end}) {
                    const auto [ex, ey] = curve_point(cx, cy, r, angle, 187);
                    const int px = static_cast<int>(std::lround(ex)), py = static_cast<int>(std::lround(ey));
                    // An end counts as reached if some arc pixel is at most one column and one row
                    // from the rounded curve point.
                    bool near = false;
                    for (const auto& [x, y] : arc)
                        near = near || (std::abs(x - px) <= 1 && std::abs(y - py) <= 1);
                    ASSERT_TRUE(near) << "r " << r << " arc " << start << " to " << end << " at " << angle;
                }
                // Every pixel of the arc lies in its stretch of angles, with
                // a margin for the rounding of the vertical offsets.
                const double sweep = end >= start ? end - start : end - start + 2 * M_PI;
                // One pixel along the circle, expressed as an angle: 0.1 for radius 10.
                const double margin = 1.0 / r;
                for (const auto& [x, y] : arc) {
                    // Multiplying by 256 / 187 undoes the vertical flattening, so the angle
                    // compares with the one the arc was given. The negative half of what atan2
                    // returns is then moved up to the range from 0 to a full turn.
                    double angle = std::atan2((cy - y) * 256.0 / 187.0, x - cx);
                    if (angle < 0) angle += 2 * M_PI;
                    double fromStart = angle - start;
                    // A pixel past the wrap has a smaller angle than the start: with start 6.0,
                    // angle 0.05 gives -5.95 and becomes about 0.33. One that is only slightly
                    // before the start, within the margin, stays negative and passes.
                    if (fromStart < -margin) fromStart += 2 * M_PI;
                    ASSERT_LE(fromStart, sweep + margin)
                        << "r " << r << " arc " << start << " to " << end << " pixel " << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
