// The ten arc length and angle problems: statement, the rows of the
// principle list they mark, figure and expected answer. Every figure is
// drawn around the circle at (320,230) that the section adds after it.
// Degrees are code 248 of the code page.
#include <array>
#include <stdexcept>

#include "circles/problems.h"

namespace circles {

namespace {

// Fills the fields an arc problem needs and leaves formulaLine and resultText at their defaults,
// as next_arc_problem prints no formula. That function shows the two lines in rows 13 and 14 and
// never prints a third, so the third is set empty. Both lines come in as views, which own no
// characters; the table passes string literals, which last for the whole run.
CircleProblem angle_problem(std::string_view line1, std::string_view line2, std::vector<int> markerRows,
                            Figure figure, float expectedAnswer) {
    CircleProblem problem;
    problem.statementLines = {line1, line2, ""};
    // These are screen rows, not principle numbers: {2, 5} puts the pointer beside texts 1) and
    // 3), which stand in rows 2 and 5 of arc_principle_list.
    problem.markerRows = std::move(markerRows);
    problem.figure = std::move(figure);
    // Worked with the list's own rounded factor: problem 2 has radius 10, so .0174 * 10 * 60 =
    // 10.44. In problem 10 arc AC is 360 - 120 - 160 = 80 and X is half of it, 40.
    problem.expectedAnswer = expectedAnswer;
    return problem;
}

// The order is the numbering: the card dealt picks the entry, so moving one changes its number. A
// hex escape takes in every hex digit after it, so \xF8 must be followed by something other than
// 0-9 or A-F; in "80\xF8 ARC" the space keeps the A out of the code.
const std::array<CircleProblem, kProblemsPerSection> kArcProblems = {{
    // 1: the inscribed angle's two sides take the colour the drawing before
    // them left.
    angle_problem("THE CENTRAL ANGLE = 40\xF8, FIND THE INSCRIBED ANGLE", "", {2, 5},
                  {
                      DrawString{"BM320,230NM+33,-15M+33,+15C10BM299,205NM+57,+40M+53,+8"},
                  },
                  20),
    // 2
    angle_problem("THE DIAMETER = 20. COMPUTE THE ARC LENTGH OF THE 60\xF8 CENTRAL ANGLE.", "", {6},
                  {
                      DrawString{"C10BM320,230NM+29,-21M+33,+15"},
                  },
                  10.44f),
    // 3
    angle_problem("ARC CD = 40, FIND ARC AB", "", {3},
                  {
                      DrawString{"C14BM290,210M+70,+15BM350,210M-65,+35"},
                      PixelLabel{{275, 205}, "A         D"},
                      PixelLabel{{300, 220}, "60"},
                      PixelLabel{{270, 240}, "B"},
                      PixelLabel{{365, 225}, "C"},
                  },
                  80),
    // 4
    angle_problem("THE INSCRIBED ANGLE IS 90\xF8 ,FIND ITS ARC", "", {5},
                  {
                      DrawString{"C10BM360,230NH26M-50,+29"},
                  },
                  180),
    // 5
    angle_problem("FIND THE LARGE INTERCEPTED ARC IF THE SMALL ARC = 10", "", {8},
                  {
                      DrawString{"C14BM220,220NM+122,-15M+130,+30"},
                      PixelLabel{{240, 218}, "30"},
                  },
                  50),
    // 6
    angle_problem("THE CHORD INTERCEPTS AN 80\xF8 ARC, FIND ANGLE A", "", {7},
                  {
                      DrawString{"C10BM284,217M+40,+42NR40L70M+43,-60"},
                      PixelLabel{{327, 248}, "A"},
                  },
                  140),
    // 7
    angle_problem("FIND THE LARGE DIAMETER IF THE GREEN LINE = 13 AND THE YELLOW RADIUS = 5", "", {10},
                  {
                      Circle{{320, 246}, 17, 14, {}, {}},
                      DrawString{"C10BM320,230D28"},
                  },
                  26),
    // 8
    angle_problem("WHAT IS THE DIAMETER OF THE EARTH IF THE NORTHERN HEMISPHERE HAS AN ARC",
                  "LENTGH OF 12528 MILES ?", {6},
                  {
                      DrawString{"C10BM280,230R80"},
                  },
                  8000),
    // 9
    angle_problem("THE LARGE DIAMETER = 6 AND THE SMALL = 2. WHAT IS THE LENTGH OF THE LARGEST",
                  "SIDE IN THE TRIANGLE ?", {10},
                  {
                      Circle{{380, 230}, 20, 10, {}, {}},
                      DrawString{"C14BM320,230NU28R60M-58,-27"},
                  },
                  5),
    // 10
    angle_problem("ARC AB = 120 AND ARC BC = 160. FIND ANGLE X", "", {5, 7},
                  {
                      DrawString{"C10BM284,240NR73M+40,-38BM290,260M-20,-50"},
                      PixelLabel{{270, 235}, "A           C"},
                      PixelLabel{{320, 190}, "B"},
                      PixelLabel{{290, 243}, "X"},
                  },
                  40),
}};

}  // namespace

// Returns a reference into the table; next_arc_problem copies it into state.current, so emptying
// that copy leaves the table whole for the next deal.
const CircleProblem& arc_problem(int number) {
    // Both ends are checked before the subtraction, since 0 would turn into a huge unsigned index
    // and operator[] checks nothing.
    if (number < 1 || number > kProblemsPerSection) throw std::out_of_range("no such arc length problem");
    return kArcProblems[static_cast<std::size_t>(number - 1)];
}

}  // namespace circles
