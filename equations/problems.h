// The problem records of the three sections and their tables, one record per
// problem, indexed by the problem number 1-15 that the deck deals. Texts are
// code page 437: "\xFD" is the superscript two, "\xFB" the square-root sign.
#pragma once

#include <array>
#include <string_view>

namespace equations {

constexpr int kProblemCount = 15;
constexpr int kMaxSteps = 4;

// One step of a solution: what the student types, and the equation it gives.
struct EquationStep {
    std::string_view command;
    std::string_view result;
};

struct EquationProblem {
    std::string_view statement;
    int stepCount;
    std::array<EquationStep, kMaxSteps> steps;
};

// A formula to be solved for one of its letters.
struct LiteralProblem {
    std::string_view solveFor;
    EquationProblem equation;
};

// A word problem with the equation that expresses it, one term written "?".
struct WordProblem {
    std::string_view line1;
    std::string_view line2;  // empty when the statement fits on one line
    std::string_view equationTemplate;
    std::string_view answer;
};

extern const std::array<EquationProblem, kProblemCount> kNumberProblems;
extern const std::array<LiteralProblem, kProblemCount> kLiteralProblems;
extern const std::array<WordProblem, kProblemCount> kWordProblems;

inline const EquationProblem& number_problem(int number) { return kNumberProblems.at(number - 1); }
inline const LiteralProblem& literal_problem(int number) { return kLiteralProblems.at(number - 1); }
inline const WordProblem& word_problem(int number) { return kWordProblems.at(number - 1); }

}  // namespace equations
