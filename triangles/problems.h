// The ten oblique-triangle problems as constant data: statement, figure,
// equation with its blank, the expected entry and the worked solution.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "console/screen.h"

namespace triangles {

enum class Law { Sines = 1, Cosines = 2 };

// Figure steps, drawn in the order a figure lists them.

// A drawing string run from the pen in the drawing colour.
struct DrawString {
    std::string_view commands;
};

// A styled line between two pixel points.
struct Line {
    console::Point from;
    console::Point to;
    int attribute;
    std::uint16_t styleMask;
};

// A full circle with the screen's own aspect.
struct Circle {
    console::Point centre;
    float radius;
    int attribute;
};

// A pixel label at its top-left pixel. With a colour it first becomes the
// labelColour; without one it is drawn in the labelColour the last label left.
struct PixelLabel {
    console::Point at;
    std::string_view text;
    std::optional<int> labelColour;
};

// Text written at a text cell, with a line end.
struct TextAt {
    int row;
    int column;
    int attribute;
    std::string_view text;
};

// The ten bolts around the plate of the circular-plate problem.
struct BoltRing {};

using FigureStep = std::variant<DrawString, Line, Circle, PixelLabel, TextAt, BoltRing>;

struct TriangleProblem {
    std::string_view statementLine1;
    std::string_view statementLine2;  // empty in the one-line problems
    std::vector<FigureStep> figure;
    std::string_view equationLine;
    std::string_view expectedEntry;
    std::string_view solutionLine;
    Law law;
    bool rootSign;
};

constexpr int kProblemCount = 10;

// Problem n, counted from 1.
const TriangleProblem& triangle_problem(int number);

}  // namespace triangles
