// The ten propositions problems: statement, figure, hint principles and
// expected answer. Every figure is drawn around the circle at (320,165) that
// the section adds after it.
#include <array>
#include <stdexcept>

#include "circles/problems.h"

namespace circles {

namespace {

// Builds one table entry. The statement lines are stored as views, so the texts passed in must
// outlive the table, as string literals do. Fields without a parameter keep their defaults; the
// answer loop reads formulaLine and resultText only for circumference problems.
CircleProblem proposition(std::string_view line1, std::string_view line2, Figure figure,
                          std::array<int, 3> hintPrinciples, float expectedAnswer) {
    CircleProblem problem;
    problem.statementLines = {line1, line2, ""};
    problem.figure = std::move(figure);
    // Hints are printed in this order and 0 entries are skipped. Principle 9 has to come first,
    // because print_hints tests only the first entry for it and then ignores the rest. {7, 5, 0}
    // fills three rows: 18 and 19 with principle 7, 20 with principle 5.
    problem.hintPrinciples = hintPrinciples;
    // is_right compares with ==, so this must be a value that a typed number reaches exactly in
    // single precision, as the whole numbers below are.
    problem.expectedAnswer = expectedAnswer;
    return problem;
}

// The chord problems share one figure: a radius, the right-angle mark and
// the chord it bisects.
constexpr std::string_view kChordAndRadius = "C14BM320,165L41BR15U6R6D6L6BU22D44";

// Position sets the number: entry 0 is problem 1. The helper is not constexpr, so start-up code
// may fill the table, and static initialisers in other files must not rely on it. Answers come
// from statement and labels together: in problem 2 equal tangents give DN = 6 - 2 = 4, AL = 15 - 4
// = 11, LB = 11 - 2 = 9, so AB = 20; in problem 4 the arc is 27 * 40 / 360 = 3.
const std::array<CircleProblem, kProblemsPerSection> kPropositionProblems = {{
    // 1
    proposition("A SQUARE IS INSCRIBED IN A CIRCLE WHOSE CIRCUMFERENCE IS 20 IN. FIND THE",
                "LENTGH OF ARC AB.",
                {
                    DrawString{"C14BM320,175BU40M+40,+30M-40,+30M-40,-30M+40,-30"},
                    TextLabel{15, 40, 15, "A"},
                    TextLabel{12, 47, 15, "B"},
                },
                {1, 0, 0}, 5),
    // 2: the string has no colour of its own and draws in whatever colour
    // the drawing before it left.
    proposition("DC=6, NC=2, AD=15, CB=11, FIND LENTGH OF AB", "",
                {
                    DrawString{"BM273,195NM+10,-60R110M-35,-60L64"},
                    PixelLabel{{275, 127}, "D    N   C"},
                    PixelLabel{{270, 197}, "A     L       B"},
                    PixelLabel{{266, 162}, "K"},
                    PixelLabel{{362, 149}, "M"},
                },
                {7, 0, 0}, 20),
    // 3
    proposition("EACH SIDE OF THE HEXAGON IS 6 IN. WHAT IS THE CIRCUMFERENCE OF THE CIRCLE ?", "",
                {
                    DrawString{"C10BM299,140R40M+20,+25M-20,+26L39M-20,-26M+20,-26"},
                },
                {1, 0, 0}, 36),
    // 4
    proposition("THE CIRCUMFERENCE IS 27 IN. FIND ARC LENTGH X", "",
                {
                    DrawString{"C10BM320,165NR41E24"},
                    PixelLabel{{328, 157}, "40"},
                    PixelLabel{{358, 145}, "X"},
                },
                {3, 0, 0}, 3),
    // 5
    proposition("X = 10, Y = 30, FIND ANGLE A", "",
                {
                    DrawString{"C10BM320,165NR41NE24M-30,+20"},
                    PixelLabel{{328, 157}, "40"},
                    PixelLabel{{358, 145}, "X"},
                    PixelLabel{{320, 168}, "A"},
                    PixelLabel{{345, 195}, "Y"},
                },
                {3, 0, 0}, 120),
    // 6
    proposition("THE DISTANCE FROM THE INTERSECTION OF THE CHORD AND RADIUS TO THE CENTER ",
                "IS 4 IN. FIND THE LENTGH OF THE CHORD IF THE RADIUS = 5 IN.",
                {
                    DrawString{kChordAndRadius},
                },
                {4, 6, 0}, 6),
    // 7
    proposition("THE DISTANCE FROM THE INTERSECTION OF THE CHORD AND RADIUS TO THE CENTER ",
                "IS 5 IN.THE LENTGH OF THE CHORD 24 IN. , FIND THE RADIUS",
                {
                    DrawString{kChordAndRadius},
                },
                {4, 6, 0}, 13),
    // 8
    proposition("FIND ANGLE A", "",
                {
                    DrawString{"C14BM320,165M-18,-28M-78,+28BM320,165M-18,+28M-78,-28"},
                    PixelLabel{{240, 162}, "30      A"},
                },
                {7, 5, 0}, 150),
    // 9: the hole centres are the letter O, the digit zero and the letter O.
    proposition("THREE EQUALLY SPACED HOLES ARE DRILLED ON THE CIRCUMFERENCE OF A CIRCLE",
                "WHOSE RADIUS =10. FIND THE CENTER TO  CENTER DISTANCE IF L=6.",
                {
                    PixelLabel{{315, 132}, "O"},
                    PixelLabel{{279, 173}, "0"},
                    PixelLabel{{353, 173}, "O"},
                    DrawString{"C12BM280,176R76BL36U11"},
                    PixelLabel{{322, 162}, "L"},
                },
                {4, 6, 0}, 16),
    // 10
    proposition("FIND THE UNKNOWN SIDE OF THE TRIANGLE IF THE CIRCLE HAS A DIAMETER OF 4.", "",
                {
                    DrawString{"C14BM361,195L220M+220,-77D76U5L5D5"},
                    PixelLabel{{230, 145}, "13"},
                    PixelLabel{{370, 160}, "5"},
                },
                {9, 0, 0}, 12),
}};

}  // namespace

// The reference points into the constant table. next_proposition assigns it to state.current,
// which copies the record, so discard_problem can empty the copy and the table stays whole for
// later visits.
const CircleProblem& proposition_problem(int number) {
    // Tested before the index is formed: 0 would give -1, then a huge unsigned index, and
    // operator[] need not check its range.
    if (number < 1 || number > kProblemsPerSection) throw std::out_of_range("no such propositions problem");
    return kPropositionProblems[static_cast<std::size_t>(number - 1)];
}

}  // namespace circles
