// Drawing on the 640x350 graphics surface: lines with style masks, box
// outlines, circles and arcs, single pixels, drawing strings and pixel labels.
// Every primitive moves the screen's pen and sets its drawing colour.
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

void draw_line(Screen& screen, float x1, float y1, float x2, float y2, int attribute,
               std::uint16_t styleMask = kSolidMask, LineForm form = LineForm::Line);
void draw_circle(Screen& screen, float x, float y, float radius, int attribute,
                 std::optional<Arc> arc = {}, std::optional<float> aspect = {});
void set_pixel(Screen& screen, float x, float y, int attribute);

// The same line, box or filled box between two pixel points, with the same
// effect on the pen and drawing colour; drawing strings and labels use it.
void draw_line(Screen& screen, Point from, Point to, int attribute, std::uint16_t styleMask = kSolidMask,
               LineForm form = LineForm::Line);

// Interprets a drawing string from the pen in the drawing colour.
void draw(Screen& screen, std::string_view drawingString);

// Draws text from the ROM font with its top-left at (x, y); returns the x
// where the next label character would go.
int draw_pixel_label(Screen& screen, std::string_view text, int x, int y, int attribute);

}  // namespace console
