// The drill's problems as constant data: one CircleProblem record per
// problem, ten for each section, with the figure as a list of steps in the
// order they are drawn. Texts are code page 437 byte strings.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "console/graphics.h"
#include "console/screen.h"

namespace circles {

// Figure steps. The order of a figure's steps matters: a drawing string
// without a colour command of its own draws in the colour the step before
// it left.

// A drawing string run from the pen in the drawing colour.
struct DrawString {
    std::string_view commands;
};

// A circle, or the arc between two angles; the screen's own aspect unless
// one is given.
struct Circle {
    console::Point centre;
    float radius;
    int attribute;
    std::optional<console::Arc> arc;
    std::optional<float> aspect;
};

// A styled line, or the outline of the box spanned by the two points.
struct Line {
    console::Point from;
    console::Point to;
    int attribute;
    std::uint16_t styleMask = console::kSolidMask;
    console::LineForm form = console::LineForm::Line;
};

// A label from the 8x8 font with its top-left pixel at `at`, always in
// kLabelAttribute.
struct PixelLabel {
    console::Point at;
    std::string_view text;
};

// Text printed at a text cell, followed by a line end.
struct TextLabel {
    int row;
    int column;
    int attribute;
    std::string_view text;
};

using FigureStep = std::variant<DrawString, Circle, Line, PixelLabel, TextLabel>;
using Figure = std::vector<FigureStep>;

constexpr int kLabelAttribute = 14;

struct CircleProblem {
    // Shown one a row; an empty line shows nothing.
    std::array<std::string_view, 3> statementLines;
    Figure figure;
    float expectedAnswer = 0;
    // Propositions: the principles that solve the problem, 0 for none.
    std::array<int, 3> hintPrinciples{};
    // Circumference: the formula with its "?", and the text that completes
    // it once the problem is settled.
    std::string_view formulaLine;
    std::string_view resultText;
    // Arc length and angles: the rows of the principle list marked for it.
    std::vector<int> markerRows;
};

constexpr int kProblemsPerSection = 10;

// Problem n (1-10) of each section.
const CircleProblem& proposition_problem(int number);
const CircleProblem& circumference_problem(int number);
const CircleProblem& arc_problem(int number);

}  // namespace circles
