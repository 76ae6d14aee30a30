// The ten oblique-triangle problems as constant data: statement, figure,
// equation with its blank, the expected entry and the worked solution.
#pragma once

#include <string_view>

#include "console/figure.h"

namespace triangles {

enum class Law { Sines = 1, Cosines = 2 };

// Figure steps, drawn in the order a figure lists them: drawing strings,
// styled lines, full circles, pixel labels that either set the labelColour or
// use the one the last label left, text at a text cell, and the bolt ring.
using console::Circle;
using console::CustomStep;
using console::DrawString;
using console::Figure;
using console::Line;
using console::PixelLabel;
using console::TextLabel;

// The ten bolts around the plate of the circular-plate problem.
void draw_bolt_ring(console::Console& console);

struct TriangleProblem {
    std::string_view statementLine1;
    std::string_view statementLine2;  // empty in the one-line problems
    Figure figure;
    std::string_view equationLine;
    std::string_view expectedEntry;
    std::string_view solutionLine;
    Law law;
    bool rootSign;
};

// Problems in the table, and cards in the deck that deals them.
constexpr int kProblemCount = 10;

// Problem n, counted from 1.
const TriangleProblem& triangle_problem(int number);

}  // namespace triangles
