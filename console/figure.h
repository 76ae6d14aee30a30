// Figures on the graphics screen as constant data: a list of steps drawn in
// the order the list gives them. The order matters: a drawing string without
// a colour command of its own draws in the colour the step before it left,
// and a pixel label without a colour in the label colour the label before it
// left.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "console/console.h"

namespace console {

// A drawing string run from the pen in the drawing colour.
struct DrawString {
    std::string_view commands;
};

// A circle, or the arc between two angles; the screen's own aspect unless
// one is given.
struct Circle {
    Point centre;
    float radius;
    int attribute;
    std::optional<Arc> arc{};
    std::optional<float> aspect{};
};

// A styled line between two pixel points, or the outline of the box they
// span.
struct Line {
    Point from;
    Point to;
    int attribute;
    std::uint16_t styleMask = kSolidMask;
    LineForm form = LineForm::Line;
};

// A label from the 8x8 ROM font with its top-left pixel at `at`. With a
// colour it first makes that the label colour; without one it is drawn in
// the label colour as it stands.
struct PixelLabel {
    Point at;
    std::string_view text;
    std::optional<int> labelColour{};
};

// Text printed at a text cell in an attribute, followed by a line end.
struct TextLabel {
    int row;
    int column;
    int attribute;
    std::string_view text;
};

// A part of a figure that its program draws with code of its own.
struct CustomStep {
    void (*draw)(Console& console);
};

using FigureStep = std::variant<DrawString, Circle, Line, PixelLabel, TextLabel, CustomStep>;
using Figure = std::vector<FigureStep>;

// Draws one pixel label; `labelColour` is the label colour, kept by the
// caller from one label to the next.
void draw_label(Console& console, const PixelLabel& label, int& labelColour);

// Draws the steps of a figure in order, carrying `labelColour` through its
// labels and leaving it as the last of them set it.
void draw_figure(Console& console, const Figure& figure, int& labelColour);

}  // namespace console
