// The ten circumference problems: statement, figure, expected answer, and
// the formula line with the result text that completes it. Pi is code 227
// of the code page.
#include <array>
#include <stdexcept>

#include "circles/problems.h"

namespace circles {

namespace {

using console::Arc;
using console::kDashedMask;
using console::kSolidMask;
using console::LineForm;

// Builds one entry for the table. Unlike the arc problems it takes all three statement lines,
// because next_circumference prints each of them in rows 6-8, and it adds the formula line and its
// result text. The marker rows keep their default, as this section has no principle list to mark.
// The views must point at text that outlives the table, which the string literals do.
CircleProblem circumference(std::array<std::string_view, 3> statementLines, Figure figure,
                            float expectedAnswer, std::string_view formulaLine, std::string_view resultText) {
    CircleProblem problem;
    problem.statementLines = statementLines;
    // The figure is taken by value and moved in, so its list of steps is not copied a second time.
    problem.figure = std::move(figure);
    // This is the number that fills the formula's question mark, not the final result. In problem
    // 3 the 18 inch pulleys are 1.5 ft across and the two straight runs make 6 ft, so the blank is
    // 1.5 while the result text gives 6 + 3.1416 * 1.5, about 10.7 FT.
    problem.expectedAnswer = expectedAnswer;
    // Its length counts, as result_column works from it: "L = \xE3(?)" has 8 characters, pi being
    // one, which gives 8 + (80 - 8) * 0.5 = 44.
    problem.formulaLine = formulaLine;
    problem.resultText = resultText;
    return problem;
}

// Two belts between pulleys 200 pixels apart.
constexpr std::string_view kBeltLines = "C10BM210,140R200BM210,180R200";

// Entry n - 1 holds problem n, and steps within a figure are drawn in the order listed. Arc angles
// are radians running counter-clockwise, so in problem 9 Arc{4.7f, 1.57f} passes through 0 and
// gives the right half, while Arc{1.57f, 4.7f} gives the left. In problem 4 the aspect below 1
// shortens the height only: the arc starts at x = 437 - 166 = 271, by the box's left edge at 270,
// and ends near its lower right corner. Empty braces leave the arc or aspect unset.
const std::array<CircleProblem, kProblemsPerSection> kCircumferenceProblems = {{
    // 1
    circumference({"WHAT MUST BE THE LENTGH OF A LABEL TO FIT AROUND A CAN 3 INCHES IN",
                   "DIAMETER, ALLOWING .25 IN. FOR PASTE ?", ""},
                  {
                      Circle{{320, 145}, 41, 15, {}, {}},
                      Circle{{320, 145}, 40, 15, {}, {}},
                  },
                  3.5f, "L = \xE3(?)", " = 11 IN."),
    // 2
    circumference({"AN EMERY WHEEL IS 8 IN. IN DIAMETER. HOW MANY INCHS WILL A POINT ON THE",
                   "CIRCUMFERENCE TRAVEL IN 4 REVOLOUTIONS ?", ""},
                  {
                      Circle{{320, 145}, 41, 14, {}, {}},
                      Circle{{320, 145}, 40, 15, {}, {}},
                  },
                  32, "D = \xE3(?)", " = 100.4 IN."),
    // 3
    circumference({"WHAT MUST BE THE LENTGH OF A BELT CONNECTING TWO 18 IN. PULLEYS WHICH",
                   "ARE 3 FT CENTER TO CENTER ?", ""},
                  {
                      DrawString{kBeltLines},
                      Circle{{410, 160}, 27, 15, {}, {}},
                      Circle{{210, 160}, 27, 15, {}, {}},
                  },
                  1.5f, "B = 6+\xE3(?)", " =10.7 FT"),
    // 4: the quarter circle is an arc of a flattened circle.
    circumference({"A MACHINE PART IS A 3 FT SQUARE WITH A QUARTER CIRCLE REMOVED. THE",
                   "PERIMETER OF THE REMOVED PART IS TO BE COATED WITH A SPECIAL METAL",
                   "COSTING $.25/FT. WHAT IS THE TOTAL COST ?"},
                  {
                      Line{{270, 120}, {360, 180}, 15, kSolidMask, LineForm::Box},
                      Circle{{437, 120}, 166, 10, Arc{3.14f, 4.21f}, 0.41f},
                  },
                  1.5f, "COST = .25(6+\xE3?)", " = $2.68"),
    // 5
    circumference({"A PILOT MUST FLY AROUND A RESTRICTED AIRPORT ZONE WHICH HAS A RADIUS OF",
                   "5 MI. HOW MUCH LONGER IS THIS ROUTE THAN ONE WHICH PASSES DIRECTLY THROUGH",
                   "THE RESTRICTED ZONE ?"},
                  {
                      Circle{{320, 145}, 41, 14, {}, {}},
                      Circle{{320, 145}, 40, 14, {}, {}},
                      Line{{320, 100}, {320, 190}, 15, kDashedMask},
                  },
                  5, "DIFF = ?\xE3-10", " = 5.7 MI."),
    // 6: the square's three sides take the colour the previous drawing left.
    circumference({"A SQUARE OF SIDE X IS ATTACHED TO A QUARTER CIRCLE.IN TERMS OF X, WHAT",
                   "IS THE LENTGH OF THE PERIMTER ?", ""},
                  {
                      DrawString{"BM360,120L90D60R90C14R81"},
                      Circle{{360, 179}, 81, 14, Arc{0, 1.57f}, {}},
                      Line{{360, 120}, {360, 180}, 14, kDashedMask},
                  },
                  0.5f, "PER = 4X+\xE3(?)X", " = 4.57X"),
    // 7
    circumference({"THE FIGURE IS A SEMICIRCLE WITH A LARGE DIAMETER OF 4R AND A SMALL",
                   "DIAMETER OF 2R. IN TERMS OF R, WHAT IS THE PERIMETER OF THE FIGURE ?", ""},
                  {
                      Circle{{320, 145}, 50, 14, Arc{0, 3.14f}, {}},
                      Circle{{320, 145}, 30, 14, Arc{0, 3.14f}, {}},
                      DrawString{"C14BM270,145R20BM350,145R20"},
                  },
                  3, "PER = 2R+\xE3(?)R", " = 11.4R"),
    // 8
    circumference({"FIND THE DISTANCE FROM THE TOP TO THE BOTTOM OF THE FIGURE. THE SMALL",
                   "DIAMETER = 4 AND THE LARGE = 6. (USE PYTHAGOREAN THEOREM)", ""},
                  {
                      Circle{{320, 127}, 20, 15, {}, {}},
                      Circle{{295, 155}, 25, 14, {}, {}},
                      Circle{{345, 155}, 25, 14, {}, {}},
                      DrawString{"C10BM320,127D28R25M-25,-28"},
                  },
                  16, "DIST = SQ. ROOT (?) +5", " = 9"),
    // 9
    circumference({"A TRACK IS TO BE DESIGNED IN THE SHAPE OF A RECTANGLE WITH SEMICIRCLES",
                   "AFFIXED ALONG THE 2 WIDTHS. FIND THE WIDTH OF THE RECTANGLE IF ITS",
                   "LENTGH = 320 FT AND THE TRACK PERIMETER IS A QUARTER OF A MILE."},
                  {
                      DrawString{kBeltLines},
                      Circle{{410, 160}, 27, 10, Arc{4.7f, 1.57f}, {}},
                      Circle{{210, 160}, 27, 10, Arc{1.57f, 4.7f}, {}},
                      Line{{208, 140}, {208, 180}, 15, kDashedMask},
                      Line{{412, 140}, {412, 180}, 15, kDashedMask},
                  },
                  3.14f, "W = (1320-640)/?", " = 216.5 FT"),
    // 10
    circumference({"FIND THE LENTGH OF THE BELT NEEDED TO CONNECT THE THREE 16 IN. PULLEYS.", "", ""},
                  {
                      Circle{{270, 100}, 20, 14, {}, {}},
                      Circle{{270, 160}, 20, 14, {}, {}},
                      Circle{{380, 160}, 20, 14, {}, {}},
                      DrawString{"C15BM250,100D60BM270,175R110BM290,94M+100, +54"},
                      TextLabel{10, 29, 10, "48"},
                      TextLabel{9, 45, 10, "71"},
                      TextLabel{14, 40, 10, "52"},
                  },
                  16, "L = 171+\xE3(?)", " = 221.2 IN"),
}};

}  // namespace

// Takes the card number from the deck, not the deal position. The reference stays valid for the
// whole run, and the section works on its own copy of the entry.
const CircleProblem& circumference_problem(int number) {
    // Numbers start at 1, so 0 is refused as well as anything above the last problem.
    if (number < 1 || number > kProblemsPerSection) throw std::out_of_range("no such circumference problem");
    // Card 1 becomes index 0 and card 10 index 9; the check above is what keeps this unchecked
    // access in range.
    return kCircumferenceProblems[static_cast<std::size_t>(number - 1)];
}

}  // namespace circles
