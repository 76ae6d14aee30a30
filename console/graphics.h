// Drawing on the 640x350 graphics surface: lines with style masks, box
// outlines, circles and arcs, single pixels, drawing strings and pixel labels.
// Every primitive moves the screen's pen and sets its drawing colour.
// Coordinates round to the nearest pixel, halves to even; pixels off the
// surface, and any on the text screen, are dropped.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "console/screen.h"

namespace console {

enum class LineForm { Line = 0, Box = 1, FilledBox = 2 };

constexpr std::uint16_t kSolidMask = 0xFFFF;
constexpr std::uint16_t kDashedMask = 0xFF00;

// Start and end angle of an arc, radians counter-clockwise from the positive
// x axis with y up on the screen.
struct Arc {
    float start = 0;
    float end = 0;
};

// Coordinates and radii are held within this distance of the origin: far off
// the surface either way, and small enough that the pixel arithmetic of lines
// and circles cannot overflow.
constexpr int kCoordinateLimit = 1 << 30;

// A single-precision coordinate to its pixel: nearest integer, halves to even
// (pulled in to kCoordinateLimit; not-a-number counts as 0).
int round_coordinate(float value);

// Line: walked from its left end (a vertical one from (x1, y1)), one pixel
// per step along the longer axis. Before each pixel the mask turns left one
// bit; the bit that comes out of bit 15 sets the pixel (1) or leaves it (0).
// Box: the four sides, the mask running on from side to side. Filled box:
// every pixel of the rectangle. Afterwards the pen is (x2, y2) and the
// drawing colour `attribute`.
void draw_line(Screen& screen, float x1, float y1, float x2, float y2, int attribute,
               std::uint16_t styleMask = kSolidMask, LineForm form = LineForm::Line);
// The midpoint circle on the rounded radius, the horizontal one; the
// vertical radius is scaled by the aspect (187/256 unless given; an aspect
// above 1 scales the horizontal one instead). With an arc only the points
// from its start angle counter-clockwise to its end are set (through 0 when
// the end is the smaller). Afterwards the pen is the centre.
void draw_circle(Screen& screen, float x, float y, float radius, int attribute, std::optional<Arc> arc = {},
                 std::optional<float> aspect = {});
// One pixel; the pen moves there even when it is off the surface.
void set_pixel(Screen& screen, float x, float y, int attribute);

// The same line, box or filled box between two pixel points, with the same
// effect on the pen and drawing colour; drawing strings and labels use it.
void draw_line(Screen& screen, Point from, Point to, int attribute, std::uint16_t styleMask = kSolidMask,
               LineForm form = LineForm::Line);

// Interprets a drawing string from the pen in the drawing colour: U D L R
// E F G H n (relative steps, 1 without n), M x,y (relative when x has a
// sign), the prefixes B (move only) and N (pen stays), C n (colour). Blanks
// are ignored anywhere; the string ends at the first thing it cannot read.
void draw(Screen& screen, std::string_view drawingString);

// Draws text from the ROM font with its top-left at (x, y), transparently:
// each glyph row is a styled line from (x + 7, y + r) to (x, y + r), so a
// glyph sits one pixel right of its cell. Returns x + 8 per character, the
// x where the next label character would go.
int draw_pixel_label(Screen& screen, std::string_view text, int x, int y, int attribute);

}  // namespace console
