// The thirty problems as the student sees them, and the screens of a visit
// rebuilt step by step in the order the drill draws them.
//
//   propositions ........... problems, intro figure, hint rows
//   circumference .......... problems, header, formula line
//   arc length and angles .. problems, principle list, markers
//   answer loop texts, whole screens
#include "tests/circles/expected.h"

#include <map>
#include <stdexcept>

namespace circles_testing {

namespace {

// Builds the expected pictures that the tests compare pixel by pixel with the drill's screen.
// Three table functions turn each problem into an ExpectedProblem holding its texts and a function
// that draws its figure. section_screen draws a section's fixed top part, then for each dealt
// problem the section's show function and settle, which adds the prompt and what follows the
// answer. All of these draw on one Picture passed by reference, so later steps overwrite earlier
// ones and the order of calls is part of the expected result. Tables and layouts are built once,
// at first use, and shared read-only.
const std::string kPi = "\xE3";
// These characters are separate constants joined with + because a hex escape takes in every hex
// digit after it: "\xE3" followed directly by the D of "D = 2" in one literal would be read as one
// longer escape. Each is a single byte and fills one screen cell, so string lengths can be used as
// column counts.
const std::string kDegree = "\xF8";
const std::string kDoubleLine = "\xCD";

std::string repeated(const std::string& s, int count) {
    // A count of zero or less gives an empty string. With a one-byte string the count is also the
    // width in cells.
    std::string r;
    for (int i = 0; i < count; ++i) r += s;
    return r;
}

// One problem's common fields; the section's own ones are set after.
ExpectedProblem make(int number, std::vector<std::string> statement, std::string answer, std::string revealed,
                     void (*figure)(Picture&), std::vector<HintRow> hints = {}) {
    // Formula, result and markers stay at their defaults here and are filled in by the table
    // functions that need them. The figure is a plain function pointer, so only lambdas without
    // captures fit; they can still use namespace constants such as kBelts. Hints are left out by
    // the two sections that show no hint rows.
    ExpectedProblem e;
    e.number = number;
    e.statement = std::move(statement);
    e.answer = std::move(answer);
    e.revealed = std::move(revealed);
    e.figure = figure;
    e.hints = std::move(hints);
    return e;
}

// ---------------------------------------------------------------------------
// Propositions.

const std::string kPrinciple1 = "EQUAL CHORDS CUT OFF EQUAL ARCS";
// Wording, spelling and spacing of all these texts are compared as pixels with what the drill
// draws, so a change here has to match a change in the drill's own text.
const std::string kPrinciple3 = "TWO CENTRAL ANGLES HAVE THE SAME RATIO AS THE ARCS WHICH ARE CUT OFF";
const std::string kPrinciple4 = "A PERPEN. LINE FROM THE CENTER TO A CHORD BISECTS THE CHORD AND ARC";
const std::string kPrinciple5 = "A TANGENT IS PERPENDICULAR TO A RADIUS AT ITS TANGENT POINT";
const std::string kPrinciple6 = "PYTHAGOREAN THEOREM";
// The seventh principle is too long for one 80-column row, so it is kept as two halves that become
// two hint rows.
const std::string kPrinciple7a = "IF 2 TANGENTS ARE DRAWN TO A CIRCLE FROM AN EXTERNAL POINT, THEY ARE";
const std::string kPrinciple7b = "EQUAL AND MAKE EQUAL ANGLES WITH A LINE DRAWN FROM THE CENTER.";

// Each entry is a start column and a text; show_proposition puts entry i on row 18 + i. The
// longest list has three entries and ends on row 20, above the prompt on row 22. These vectors
// copy the principle strings during start-up, so they must stay below them in the file.
const std::vector<HintRow> kHints1 = {{7, "1) " + kPrinciple1}};
const std::vector<HintRow> kHints3 = {{7, "1) " + kPrinciple3}};
const std::vector<HintRow> kHints46 = {{7, "1) " + kPrinciple4}, {7, "2) " + kPrinciple6}};
const std::vector<HintRow> kHints7 = {{7, "1) " + kPrinciple7a}, {7, kPrinciple7b}};
const std::vector<HintRow> kHints75 = {
    {7, "1) " + kPrinciple7a}, {7, kPrinciple7b}, {7, "2) " + kPrinciple5}};
const std::vector<HintRow> kHints9 = {
    {7, "1) THE DIAMETER OF A CIRCLE INSCRIBED IN A RIGHT TRINAGLE IS EQUAL TO"},
    {10, "THE SUM OF THE LEGS MINUS THE HYPOTENUSE."}};

// From the centre 320,165 a radius runs 41 left, to the edge of the circle that show_proposition
// adds. The pen steps back 15 to x = 294, draws a small right-angle mark, then jumps up 22 and
// draws the chord 44 down, from y = 143 to 187. Problems 6 and 7 share the figure.
const char* const kChordAndRadius = "C14BM320,165L41BR15U6R6D6L6BU22D44";

std::vector<ExpectedProblem> proposition_problems() {
    // Slot i must hold problem i + 1, because expected_problem looks a number up by position and
    // not by the number field.
    std::vector<ExpectedProblem> p(10);
    p[0] = make(
        1, {"A SQUARE IS INSCRIBED IN A CIRCLE WHOSE CIRCUMFERENCE IS 20 IN. FIND THE", "LENTGH OF ARC AB."},
        "5", "? =  5 ",
        [](Picture& f) {
            // B moves without drawing, so the pen starts at 320,135. The four strokes pass
            // 360,165, then 320,195, then 280,165 and close at the start: a square on its corner,
            // centred where show_proposition puts the circle.
            f.draw("C14BM320,175BU40M+40,+30M-40,+30M-40,-30M+40,-30");
            f.text(15, 40, "A", 15);
            f.text(12, 47, "B", 15);
        },
        kHints1);
    // The answer follows from equal tangents: DN = 6 - 2 = 4, so AK = 15 - 4 = 11 = AL; CM = 2, so
    // BM = 11 - 2 = 9 = BL; AB = 11 + 9 = 20.
    p[1] = make(
        2, {"DC=6, NC=2, AD=15, CB=11, FIND LENTGH OF AB"}, "20", "? =  20 ",
        [](Picture& f) {
            // This string has no C command, so the figure names no colour of its own and depends
            // on the drawing state left by the steps before it.
            f.draw("BM273,195NM+10,-60R110M-35,-60L64");
            f.label("D    N   C", 275, 127);
            f.label("A     L       B", 270, 197);
            f.label("K", 266, 162);
            f.label("M", 362, 149);
        },
        kHints7);
    p[2] = make(
        3, {"EACH SIDE OF THE HEXAGON IS 6 IN. WHAT IS THE CIRCUMFERENCE OF THE CIRCLE ?"}, "36", "? =  36 ",
        [](Picture& f) { f.draw("C10BM299,140R40M+20,+25M-20,+26L39M-20,-26M+20,-26"); }, kHints1);
    // The arc is to the circumference as its angle is to the full turn: 27 * 40 / 360 = 3.
    p[3] = make(
        4, {"THE CIRCUMFERENCE IS 27 IN. FIND ARC LENTGH X"}, "3", "? =  3 ",
        [](Picture& f) {
            f.draw("C10BM320,165NR41E24");
            f.label("40", 328, 157);
            f.label("X", 358, 145);
        },
        kHints3);
    p[4] = make(
        5, {"X = 10, Y = 30, FIND ANGLE A"}, "120", "? =  120 ",
        [](Picture& f) {
            f.draw("C10BM320,165NR41NE24M-30,+20");
            f.label("40", 328, 157);
            f.label("X", 358, 145);
            f.label("A", 320, 168);
            f.label("Y", 345, 195);
        },
        kHints3);
    p[5] = make(
        6,
        {"THE DISTANCE FROM THE INTERSECTION OF THE CHORD AND RADIUS TO THE CENTER ",
         "IS 4 IN. FIND THE LENTGH OF THE CHORD IF THE RADIUS = 5 IN."},
        "6", "? =  6 ", [](Picture& f) { f.draw(kChordAndRadius); }, kHints46);
    // Half the chord is 12 and the distance is 5, so the radius is the root of 144 + 25, which is
    // 13. Problem 6 runs the same theorem the other way: the root of 25 - 16 is 3, doubled to 6.
    p[6] = make(
        7,
        {"THE DISTANCE FROM THE INTERSECTION OF THE CHORD AND RADIUS TO THE CENTER ",
         "IS 5 IN.THE LENTGH OF THE CHORD 24 IN. , FIND THE RADIUS"},
        "13", "? =  13 ", [](Picture& f) { f.draw(kChordAndRadius); }, kHints46);
    // The two radii meet the tangents at right angles, which leaves 360 - 90 - 90 - 30 = 150 for
    // angle A.
    p[7] = make(
        8, {"FIND ANGLE A"}, "150", "? =  150 ",
        [](Picture& f) {
            f.draw("C14BM320,165M-18,-28M-78,+28BM320,165M-18,+28M-78,-28");
            f.label("30      A", 240, 162);
        },
        kHints75);
    p[8] = make(
        9,
        {"THREE EQUALLY SPACED HOLES ARE DRILLED ON THE CIRCUMFERENCE OF A CIRCLE",
         "WHOSE RADIUS =10. FIND THE CENTER TO  CENTER DISTANCE IF L=6."},
        "16", "? =  16 ",
        [](Picture& f) {
            f.label("O", 315, 132);
            f.label("0", 279, 173);
            f.label("O", 353, 173);
            f.draw("C12BM280,176R76BL36U11");
            f.label("L", 322, 162);
        },
        kHints46);
    // By the hint, 4 = 5 + x - 13, so x = 12.
    p[9] = make(
        10, {"FIND THE UNKNOWN SIDE OF THE TRIANGLE IF THE CIRCLE HAS A DIAMETER OF 4."}, "12", "? =  12 ",
        [](Picture& f) {
            f.draw("C14BM361,195L220M+220,-77D76U5L5D5");
            f.label("13", 230, 145);
            f.label("5", 370, 160);
        },
        kHints9);
    return p;
}

void propositions_intro(Picture& f) {
    // Angles are in radians and an arc whose start exceeds its end runs on through 0. The span 1.9
    // to 0.4 in colour 15 and the span 0.4 to 1.9 in colour 12 therefore complete one circle, with
    // the short piece in the colour of the "ARC" label. Radii 45 and 44 together thicken the line.
    f.arc(320, 40, 45, 15, 1.9f, 0.4f);
    f.arc(320, 40, 44, 15, 1.9f, 0.4f);
    f.arc(320, 40, 45, 12, 0.4f, 1.9f);
    f.arc(320, 40, 44, 12, 0.4f, 1.9f);
    f.draw("C15BM306,12M+52,+15C10BM275,40R90C14BM320,40D32");
    f.draw("C12BM385,8L30G5");
    f.text(1, 50, "ARC", 12);
    f.text(3, 55, "CHORD", 15);
    f.draw("C15BM345,23F12R65");
    f.text(2, 25, "DIAMETER", 10);
    f.draw("C10BM262,23R25F15");
    f.text(4, 27, "RADIUS", 14);
    f.draw("C14BM262,51R50F3");
    f.draw("C11BM270,73R100 E5");
    f.text(5, 49, "TANGENT", 11);
}

void show_proposition(Picture& f, const ExpectedProblem& problem) {
    // The figure comes first and the circle is drawn over it, so where they meet the circle's
    // colour 15 wins.
    problem.figure(f);
    f.circle(320, 165, 41, 15);
    for (std::size_t i = 0; i < problem.statement.size(); ++i) {
        f.text(7 + static_cast<int>(i), 3, problem.statement[i], 15);
    }
    // The three pieces of row 17 join without a gap: 9 cells from column 8 reach 16, the 48
    // characters of the title reach 64, and the last 9 start at 65.
    f.text(17, 8, repeated(kDoubleLine, 9), 15);
    f.text(17, 17, " GEOMETRIC PRINCIPLES REQUIRED TO SOLVE PROBLEM ", 10);
    f.text(17, 65, repeated(kDoubleLine, 9), 15);
    for (std::size_t i = 0; i < problem.hints.size(); ++i) {
        f.text(18 + static_cast<int>(i), problem.hints[i].column, problem.hints[i].text, 15);
    }
}

// ---------------------------------------------------------------------------
// Circumference.

const char* const kBelts = "C10BM210,140R200BM210,180R200";

std::vector<ExpectedProblem> circumference_problems() {
    std::vector<ExpectedProblem> p(10);
    // The result column must be the formula's column plus its length, so that the result continues
    // the same line. Problem 8: 29 + 22 characters = 51, which gives "DIST = SQ. ROOT (?) +5 = 9".
    const auto formula = [](ExpectedProblem& e, const std::string& line, int column,
                            const std::string& result, int resultColumn) {
        e.formula = line, e.formulaColumn = column, e.result = result, e.resultColumn = resultColumn;
    };
    p[0] = make(1,
                {"WHAT MUST BE THE LENTGH OF A LABEL TO FIT AROUND A CAN 3 INCHES IN",
                 "DIAMETER, ALLOWING .25 IN. FOR PASTE ?"},
                "3.5", "? =  3.5 ", [](Picture& f) {
                    f.circle(320, 145, 41, 15);
                    f.circle(320, 145, 40, 15);
                });
    formula(p[0], "L = " + kPi + "(?)", 36, " = 11 IN.", 44);
    p[1] = make(2,
                {"AN EMERY WHEEL IS 8 IN. IN DIAMETER. HOW MANY INCHS WILL A POINT ON THE",
                 "CIRCUMFERENCE TRAVEL IN 4 REVOLOUTIONS ?"},
                "32", "? =  32 ", [](Picture& f) {
                    f.circle(320, 145, 41, 14);
                    f.circle(320, 145, 40, 15);
                });
    formula(p[1], "D = " + kPi + "(?)", 36, " = 100.4 IN.", 44);
    // The pulleys are 1.5 ft across. Two straight runs of 3 ft give the 6, and the two half turns
    // make one full circle of 1.5 times pi: 6 + 4.71 = 10.7.
    p[2] = make(3,
                {"WHAT MUST BE THE LENTGH OF A BELT CONNECTING TWO 18 IN. PULLEYS WHICH",
                 "ARE 3 FT CENTER TO CENTER ?"},
                "1.5", "? =  1.5 ", [](Picture& f) {
                    f.draw(kBelts);
                    f.circle(410, 160, 27, 15);
                    f.circle(210, 160, 27, 15);
                });
    formula(p[2], "B = 6+" + kPi + "(?)", 35, " =10.7 FT", 45);
    p[3] = make(4,
                {"A MACHINE PART IS A 3 FT SQUARE WITH A QUARTER CIRCLE REMOVED. THE",
                 "PERIMETER OF THE REMOVED PART IS TO BE COATED WITH A SPECIAL METAL",
                 "COSTING $.25/FT. WHAT IS THE TOTAL COST ?"},
                "1.5", "? =  1.5 ", [](Picture& f) {
                    f.box(270, 120, 360, 180, 15);
                    // The last argument flattens the arc so that it spans the box's corners: the
                    // start angle 3.14 lies at 437 - 166 = 271, y = 120, and the end angle 4.21 at
                    // about 357,180. Centre, radius, angles and ratio therefore have to be changed
                    // together.
                    f.arc(437, 120, 166, 10, 3.14f, 4.21f, 0.41f);
                });
    formula(p[3], "COST = .25(6+" + kPi + "?)", 32, " = $2.68", 48);
    p[4] = make(5,
                {"A PILOT MUST FLY AROUND A RESTRICTED AIRPORT ZONE WHICH HAS A RADIUS OF",
                 "5 MI. HOW MUCH LONGER IS THIS ROUTE THAN ONE WHICH PASSES DIRECTLY THROUGH",
                 "THE RESTRICTED ZONE ?"},
                "5", "? =  5 ", [](Picture& f) {
                    f.circle(320, 145, 41, 14);
                    f.circle(320, 145, 40, 14);
                    // 0xFF00 is a line pattern of eight pixels on and eight off, which gives a
                    // dashed line.
                    f.line(320, 100, 320, 190, 15, 0xFF00);
                });
    formula(p[4], "DIFF = ?" + kPi + "-10", 34, " = 5.7 MI.", 46);
    p[5] = make(6,
                {"A SQUARE OF SIDE X IS ATTACHED TO A QUARTER CIRCLE.IN TERMS OF X, WHAT",
                 "IS THE LENTGH OF THE PERIMTER ?"},
                ".5", "? =  .5 ", [](Picture& f) {
                    f.draw("BM360,120L90D60R90C14R81");
                    f.arc(360, 179, 81, 14, 0.0f, 1.57f);
                    f.line(360, 120, 360, 180, 14, 0xFF00);
                });
    formula(p[5], "PER = 4X+" + kPi + "(?)X", 33, " = 4.57X", 47);
    p[6] = make(7,
                {"THE FIGURE IS A SEMICIRCLE WITH A LARGE DIAMETER OF 4R AND A SMALL",
                 "DIAMETER OF 2R. IN TERMS OF R, WHAT IS THE PERIMETER OF THE FIGURE ?"},
                "3", "? =  3 ", [](Picture& f) {
                    f.arc(320, 145, 50, 14, 0.0f, 3.14f);
                    f.arc(320, 145, 30, 14, 0.0f, 3.14f);
                    f.draw("C14BM270,145R20BM350,145R20");
                });
    formula(p[6], "PER = 2R+" + kPi + "(?)R", 33, " = 11.4R", 47);
    // The radii are 2 and 3, so the line between centres is 5 and its sideways part 3; 25 - 9 = 16
    // is the number asked for. Its root 4, plus the 2 above and the 3 below, makes 9.
    p[7] = make(8,
                {"FIND THE DISTANCE FROM THE TOP TO THE BOTTOM OF THE FIGURE. THE SMALL",
                 "DIAMETER = 4 AND THE LARGE = 6. (USE PYTHAGOREAN THEOREM)"},
                "16", "? =  16 ", [](Picture& f) {
                    f.circle(320, 127, 20, 15);
                    f.circle(295, 155, 25, 14);
                    f.circle(345, 155, 25, 14);
                    f.draw("C10BM320,127D28R25M-25,-28");
                });
    formula(p[7], "DIST = SQ. ROOT (?) +5", 29, " = 9", 51);
    p[8] = make(9,
                {"A TRACK IS TO BE DESIGNED IN THE SHAPE OF A RECTANGLE WITH SEMICIRCLES",
                 "AFFIXED ALONG THE 2 WIDTHS. FIND THE WIDTH OF THE RECTANGLE IF ITS",
                 "LENTGH = 320 FT AND THE TRACK PERIMETER IS A QUARTER OF A MILE."},
                "3.14", "? =  3.14 ", [](Picture& f) {
                    f.draw(kBelts);
                    // The start 4.7 is greater than the end 1.57, so this arc passes through 0 and
                    // forms the right-hand half; the next one, with the angles swapped, forms the
                    // left-hand half.
                    f.arc(410, 160, 27, 10, 4.7f, 1.57f);
                    f.arc(210, 160, 27, 10, 1.57f, 4.7f);
                    f.line(208, 140, 208, 180, 15, 0xFF00);
                    f.line(412, 140, 412, 180, 15, 0xFF00);
                });
    formula(p[8], "W = (1320-640)/?", 32, " = 216.5 FT", 48);
    p[9] = make(10, {"FIND THE LENTGH OF THE BELT NEEDED TO CONNECT THE THREE 16 IN. PULLEYS."}, "16",
                "? =  16 ", [](Picture& f) {
                    f.circle(270, 100, 20, 14);
                    f.circle(270, 160, 20, 14);
                    f.circle(380, 160, 20, 14);
                    f.draw("C15BM250,100D60BM270,175R110BM290,94M+100, +54");
                    f.text(10, 29, "48", 10);
                    f.text(9, 45, "71", 10);
                    f.text(14, 40, "52", 10);
                });
    // The 171 is the sum of the three lengths written at the figure's sides, 48 + 71 + 52; the
    // curved parts add up to one pulley's circumference.
    formula(p[9], "L = 171+" + kPi + "(?)", 34, " = 221.2 IN", 46);
    return p;
}

void circumference_header(Picture& f) {
    f.text(2, 10, repeated(kDoubleLine, 60), 14);
    f.text(4, 10, repeated(kDoubleLine, 60), 14);
    f.text(3, 18, "CIRCUMFERENCE = " + kPi + "D = 2" + kPi + "R    WHERE " + kPi + " = 3.1416", 15);
}

void show_circumference(Picture& f, const ExpectedProblem& problem) {
    problem.figure(f);
    for (std::size_t i = 0; i < problem.statement.size(); ++i) {
        f.text(6 + static_cast<int>(i), 5, problem.statement[i], 15);
    }
    f.text(15, problem.formulaColumn, problem.formula, 14);
}

// ---------------------------------------------------------------------------
// Arc length and angles.

std::vector<ExpectedProblem> arc_problems() {
    std::vector<ExpectedProblem> p(10);
    p[0] = make(1, {"THE CENTRAL ANGLE = 40" + kDegree + ", FIND THE INSCRIBED ANGLE"}, "20", "? =  20 ",
                [](Picture& f) { f.draw("BM320,230NM+33,-15M+33,+15C10BM299,205NM+57,+40M+53,+8"); });
    // Markers are screen rows of the principle list, not principle numbers: rows 2 and 5 hold
    // principles 1 and 3. If a line of arc_principle_list moves, the markers have to move with it.
    p[0].markers = {2, 5};
    // By the formula on row 6, with radius 10: .0174 * 10 * 60 = 10.44. The rounded factor is what
    // makes the answer come out exactly so.
    p[1] = make(2, {"THE DIAMETER = 20. COMPUTE THE ARC LENTGH OF THE 60" + kDegree + " CENTRAL ANGLE."},
                "10.44", "? =  10.44 ", [](Picture& f) { f.draw("C10BM320,230NM+29,-21M+33,+15"); });
    p[1].markers = {6};
    // Half the sum of the two arcs is the angle: (40 + 80) / 2 = 60.
    p[2] = make(3, {"ARC CD = 40, FIND ARC AB"}, "80", "? =  80 ", [](Picture& f) {
        f.draw("C14BM290,210M+70,+15BM350,210M-65,+35");
        f.label("A         D", 275, 205);
        f.label("60", 300, 220);
        f.label("B", 270, 240);
        f.label("C", 365, 225);
    });
    p[2].markers = {3};
    p[3] = make(4, {"THE INSCRIBED ANGLE IS 90" + kDegree + " ,FIND ITS ARC"}, "180", "? =  180 ",
                [](Picture& f) { f.draw("C10BM360,230NH26M-50,+29"); });
    p[3].markers = {5};
    p[4] =
        make(5, {"FIND THE LARGE INTERCEPTED ARC IF THE SMALL ARC = 10"}, "50", "? =  50 ", [](Picture& f) {
            f.draw("C14BM220,220NM+122,-15M+130,+30");
            f.label("30", 240, 218);
        });
    p[4].markers = {8};
    p[5] = make(6, {"THE CHORD INTERCEPTS AN 80" + kDegree + " ARC, FIND ANGLE A"}, "140", "? =  140 ",
                [](Picture& f) {
                    f.draw("C10BM284,217M+40,+42NR40L70M+43,-60");
                    f.label("A", 327, 248);
                });
    p[5].markers = {7};
    p[6] = make(7, {"FIND THE LARGE DIAMETER IF THE GREEN LINE = 13 AND THE YELLOW RADIUS = 5"}, "26",
                "? =  26 ", [](Picture& f) {
                    f.circle(320, 246, 17, 14);
                    f.draw("C10BM320,230D28");
                });
    p[6].markers = {10};
    // A hemisphere is an angle of 180, so 12528 / (.0174 * 180) = 4000 is the radius and 8000 the
    // diameter.
    p[7] = make(8,
                {"WHAT IS THE DIAMETER OF THE EARTH IF THE NORTHERN HEMISPHERE HAS AN ARC",
                 "LENTGH OF 12528 MILES ?"},
                "8000", "? =  8000 ", [](Picture& f) { f.draw("C10BM280,230R80"); });
    p[7].markers = {6};
    p[8] = make(9,
                {"THE LARGE DIAMETER = 6 AND THE SMALL = 2. WHAT IS THE LENTGH OF THE LARGEST",
                 "SIDE IN THE TRIANGLE ?"},
                "5", "? =  5 ", [](Picture& f) {
                    f.circle(380, 230, 20, 10);
                    f.draw("C14BM320,230NU28R60M-58,-27");
                });
    p[8].markers = {10};
    // The third arc is 360 - 120 - 160 = 80, and the inscribed angle X is half of it.
    p[9] = make(10, {"ARC AB = 120 AND ARC BC = 160. FIND ANGLE X"}, "40", "? =  40 ", [](Picture& f) {
        f.draw("C10BM284,240NR73M+40,-38BM290,260M-20,-50");
        f.label("A           C", 270, 235);
        f.label("B", 320, 190);
        f.label("X", 290, 243);
    });
    p[9].markers = {5, 7};
    return p;
}

void arc_principle_list(Picture& f) {
    // Principles 1 to 7 start on rows 2, 3, 5, 6, 7, 8 and 10, since three of them take a second
    // row. Text begins at column 5, which leaves column 3 free for the markers.
    f.text(2, 5, "1) A CENTRAL ANGLE IS EQUAL TO ITS ARC.", 15);
    f.text(3, 5, "2) AN ANGLE FORMED BY TWO CHORDS WHICH INTERSECT IS EQUAL TO ONE-HALF", 15);
    f.text(4, 8, "THE SUM OF ITS TWO INTERCEPTED ARCS.", 15);
    f.text(5, 5, "3) AN INSCRIBED ANGLE IS EQUAL TO ONE-HALF ITS INTERCEPTED ARC.", 15);
    f.text(6, 5, "4) ARC LENTGH = .0174(RADIUS)(CENTRAL ANGLE)", 15);
    f.text(7, 5, "5) AN ANGLE FORMED BY A TANGENT AND A CHORD = 1/2 ITS INTERCEPTED ARC.", 15);
    f.text(8, 5, "6) AN ANGLE FORMED AT A POINT OUTSIDE A CIRCLE IS EQUAL TO ONE-HALF", 15);
    f.text(9, 8, "THE DIFFERENCE OF ITS INTERCEPTED ARCS.", 15);
    f.text(10, 5, "7) IF TWO CIRCLES ARE TANGENT, A LINE CONNECTING THE CENTERS PASSES", 15);
    f.text(11, 8, "THROUGH THE POINT OF TANGENCY AND IS PERPENDICULAR TO THE TANGENT LINE.", 15);
}

void show_arc_problem(Picture& f, const ExpectedProblem& problem) {
    problem.figure(f);
    for (std::size_t i = 0; i < problem.statement.size(); ++i) {
        f.text(13 + static_cast<int>(i), 4, problem.statement[i], 14);
    }
    // One arrow goes to the left of each principle the problem needs. It lies outside the rows
    // cleared between problems, so section_screen has to blank it by itself.
    for (int row : problem.markers) f.text(row, 3, "\x10", 14);
    f.circle(320, 230, 40, 15);
}

// ---------------------------------------------------------------------------
// The answer loop's texts.

void settle(Picture& f, Section section, const ExpectedProblem& problem, Stage stage) {
    const Layout& l = layout(section);
    f.text(l.promptRow, l.promptColumn, "TYPE IN ?, PRESS ENTER", 15);
    // A prompted screen ends here, so the circumference result further down appears only once the
    // problem is settled.
    if (stage == Stage::Prompted) return;
    if (stage == Stage::Right) {
        f.text(l.promptRow, l.inputColumn, problem.answer, 14);
        f.text(l.continuationRow, 30, "ANOTHER PROBLEM (Y/N) ", 12);
    } else {
        // Each failure's message and entry are blanked out again.
        for (int column : {30, 30, 35}) {
            // Eleven blanks is the drill's own limit: an entry of twelve characters would keep its
            // last one. The columns 30, 30 and 35 are where the three failure messages begin.
            f.text(l.promptRow, l.inputColumn, std::string(11, ' '), 14);
            f.text(l.messageRow, column, std::string(40, ' '), 10);
        }
        f.text(l.messageRow, 37, problem.revealed, 14);
        if (section == Section::Propositions) {
            // In this section the revealed answer and the question share row 23. The longest
            // answer text, "? =  120 ", fills columns 37 to 45, so a question at column 30 would
            // overwrite it.
            f.text(l.continuationRow, 50, "ANOTHER PROBLEM (Y/N) ", 12);
        } else {
            f.text(l.continuationRow, 30, "ANOTHER PROBLEM (Y/N)", 12);
        }
    }
    // The result is written last, after the question, so the drill's cursor then stands on row 15
    // and not at the question.
    if (section == Section::Circumference) f.text(15, problem.resultColumn, problem.result, 14);
}

}  // namespace

const Layout& layout(Section section) {
    // Each row lists prompt row, prompt column, input column, message row and continuation row.
    // The input column is not derivable from the prompt: the 22-character prompt is followed by
    // two cells in the first two sections but by one in the third.
    static const std::map<Section, Layout> layouts = {
        {Section::Propositions, {22, 28, 52, 23, 23}},
        {Section::Circumference, {17, 30, 54, 19, 21}},
        {Section::ArcLength, {20, 30, 53, 21, 23}},
    };
    return layouts.at(section);
}

const ExpectedProblem& expected_problem(Section section, int number) {
    static const std::map<Section, std::vector<ExpectedProblem>> tables = {
        {Section::Propositions, proposition_problems()},
        {Section::Circumference, circumference_problems()},
        {Section::ArcLength, arc_problems()},
    };
    // Valid numbers are 1 to 10. Zero turns into a huge index after the cast, so at() throws for
    // it just as it does for 11. The first call builds all three tables, and the returned
    // reference stays valid afterwards.
    return tables.at(section).at(static_cast<std::size_t>(number - 1));
}

Picture section_screen(Section section, const std::vector<int>& dealt, Stage stage) {
    // The menu's clear leaves the screen empty with drawing colour 15, the
    // colour the menu reads its key in.
    Picture f;
    // The colour matters beyond the empty screen, because some figure strings set none themselves.
    f.clear(15);
    switch (section) {
        case Section::Propositions: propositions_intro(f); break;
        case Section::Circumference: circumference_header(f); break;
        case Section::ArcLength: arc_principle_list(f); break;
    }
    for (std::size_t i = 0; i < dealt.size(); ++i) {
        const ExpectedProblem& problem = expected_problem(section, dealt[i]);
        switch (section) {
            case Section::Propositions: show_proposition(f, problem); break;
            case Section::Circumference: show_circumference(f, problem); break;
            case Section::ArcLength: show_arc_problem(f, problem); break;
        }
        const bool last = i + 1 == dealt.size();
        // A next problem is dealt only after the one before is settled, and this replay takes each
        // earlier one as answered right. The requested stage applies to the last one alone. An
        // empty list yields just the section's fixed part, without a prompt.
        settle(f, section, problem, last ? stage : Stage::Right);
        if (last) break;
        switch (section) {
            // Clearing starts below the section's fixed part, so the intro figure, header or
            // principle list is drawn only once per visit.
            case Section::Propositions: f.clear_rows(7, 23); break;
            case Section::Circumference: f.clear_rows(6, 23); break;
            case Section::ArcLength:
                // The markers are still needed here, so the loop uses the problem just finished
                // and not the next one.
                for (int row : problem.markers) f.text(row, 3, " ", 0);
                f.clear_rows(13, 23);
                break;
        }
    }
    return f;
}

Picture menu_screen() {
    Picture f;
    f.clear(15);
    // The 19-character title at column 30 is centred under and over the 25-cell rules, with three
    // cells to spare on each side.
    f.text(3, 30, "GEOMETRY OF CIRCLES", 15);
    f.text(2, 27, repeated(kDoubleLine, 25), 15);
    f.text(4, 27, repeated(kDoubleLine, 25), 15);
    f.text(6, 20, "TYPE IN SELECTION (1-4)", 10);
    f.text(8, 27, "1) PROPOSITIONS INVOLVING CIRCLES", 15);
    f.text(10, 27, "2) CIRCUMFERENCE PROBLEMS", 15);
    f.text(12, 27, "3) ARC LENTGH AND ANGLES", 15);
    f.text(14, 27, "4) EXIT PROGRAM", 14);
    return f;
}

}  // namespace circles_testing
