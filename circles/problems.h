// The drill's problems as constant data: one CircleProblem record per
// problem, ten for each section, with the figure as a list of steps in the
// order they are drawn. Texts are code page 437 byte strings.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "console/figure.h"

namespace circles {

// Figure steps, drawn in the order a figure lists them. The drill's pixel
// labels bring no colour of their own, so all of them come out in
// kLabelAttribute.
using console::Circle;
using console::DrawString;
using console::Figure;
using console::Line;
using console::PixelLabel;
using console::TextLabel;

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
