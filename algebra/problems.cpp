/*
 * Keeps the problem table as compile-time data and looks records up by one-based number.
 * run_algebra takes a number from its shuffled deck, algebra_problem turns it into a reference to
 * a record, and present_problem draws that record and checks the typed entry against it. The two
 * answer fields differ only where the term holds a square: problem 14 is typed -17X2Y2 but shown
 * with superscripts. Rows beyond kProblemCount fail to compile, while missing rows would silently
 * become empty records at the end.
 */
#include "algebra/problems.h"

#include <array>
#include <stdexcept>

namespace algebra {

namespace {

// "\xFD" is the superscript two. Every one of them is followed by a
// character that cannot continue the escape.
constexpr std::array<AlgebraProblem, kProblemCount> kProblems = {{
    {"4(X-2Y)-6X = ", BlankForm::FirstThenBlank, "-8Y", "", "-2X", "-2X"},
    {"A(X+3)+A(A-2) = ", BlankForm::FirstSecondBlank, "AX", "+A\xFD", "+A", "+A"},
    {"(2Y/2)-4Y = ", BlankForm::BlankThenFirst, "", "", "-3Y", "-3Y"},
    {"X(2X+6Y)-X\xFD = ", BlankForm::FirstThenBlank, "X\xFD", "", "+6XY", "+6XY"},
    {"(BY/B)-(7-Y) = ", BlankForm::BlankThenFirst, "-7", "", "+2Y", "+2Y"},
    {"5XY-(XY\xFD/Y)-Y\xFD = ", BlankForm::BlankThenFirst, "-Y\xFD", "", "+4XY", "+4XY"},
    {"(3X+8)(X-2) = ", BlankForm::FirstSecondBlank, "3X\xFD", "-16", "+2X", "+2X"},
    {"(2RS\xFD/S)-3R(5-S) = ", BlankForm::BlankThenFirst, "-15R", "", "+5RS", "+5RS"},
    {"4R+5(R+2)-5(3-3R) = ", BlankForm::FirstThenBlank, "24R", "", "-5", "-5"},
    {"(ABX/B)-(A\xFDX/A)+A(2-X) = ", BlankForm::FirstThenBlank, "2A", "", "-AX", "-AX"},
    {"(18AX\xFDY/3XY)-3A(X-Y) = ", BlankForm::BlankThenFirst, "+3AY", "", "+3AX", "+3AX"},
    {"(X\xFDYA+X\xFDY\xFD/XY)+7X(Y-2A) = ", BlankForm::FirstThenBlank, "8XY", "", "-13AX", "-13AX"},
    {"2(X-1)+8X\xFD+ X(8-7X) = ", BlankForm::FirstSecondBlank, "X\xFD", "-2", "+10X", "+10X"},
    {"15-2(3XY)\xFD+X\xFDY\xFD-3 = ", BlankForm::FirstThenBlank, "12", "", "-17X2Y2", "-17X\xFDY\xFD"},
    {"(-3XY)\xFD+XY\xFD = ", BlankForm::BlankThenFirst, "+XY\xFD", "", "+9X2Y2", "+9X\xFDY\xFD"},
    {"-(3X+XY-6)+12+(X+XY) = ", BlankForm::BlankThenFirst, "+18", "", "-2X", "-2X"},
    {"5A(2+[2B]\xFD-3) = ", BlankForm::BlankThenFirst, "-5A", "", "+20AB2", "+20AB\xFD"},
    {"(3X-5Y)\xFD = ", BlankForm::FirstSecondBlank, "9X\xFD", "+25Y\xFD", "-30XY", "-30XY"},
    {"(-2Y-3)\xFD-(-3)\xFD-10Y = ", BlankForm::FirstThenBlank, "4Y\xFD", "", "+2Y", "+2Y"},
    {"A(X-Y)\xFD = ", BlankForm::FirstSecondBlank, "AX\xFD", "+AY\xFD", "-2AXY", "-2AXY"},
}};

}  // namespace

const AlgebraProblem& algebra_problem(int number) {
    // The check must come before the subtraction: 0 would give -1, which the cast turns into a
    // huge index that operator[] does not check.
    if (number < 1 || number > kProblemCount) throw std::out_of_range("no algebra problem with that number");
    // Problem 1 is entry 0 and problem 20 entry 19; the table is static, so the reference stays
    // valid.
    return kProblems[static_cast<std::size_t>(number - 1)];
}

}  // namespace algebra
