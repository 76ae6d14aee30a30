// The fifteen word problems: the statement in two lines, the equation with
// its blank, and the term that fills the blank.
#include "equations/problems.h"

namespace equations {

// One record a line or a few, as the table reads.
// clang-format off
const std::array<WordProblem, kProblemCount> kWordProblems = {{
    // 1
    {"IF TWICE A CERTAIN NUMBER N IS INCREASED BY 9, THE RESULT IS EQUAL TO",
     "2 LESS THAN TRIPLE THE NUMBER.",
     "2N+9=?-2", "3N"},
    // 2
    {"IF X EQUALS THE LENTGH OF A RECTANGLE, WRITE AN EXPRESSION FOR THE WIDTH W",
     "OF THE RECTANGLE IF THE PERIMETER IS 58.",
     "W=58-?", "2X"},
    // 3
    {"A PIECE OF STOCK 16 IN. LONG IS CUT INTO 2 LENTGHS.IF THE LONGER PIECE IS",
     "4.5 TIMES LONGER THAN THE SHORT PIECE X, HOW LONG IS THE SHORT PIECE ?",
     "?X=16", "5.5"},
    // 4
    {"A SHAFT ROTATES IN A BEARING (DIAM.=.38 IN.).THE TOTAL CLEARANCE BETWEN THE",
     "SHAFT AND BEARING IS X IN.. WHAT IS THE DIAMETER (D) OF THE SHAFT ?",
     "D=.38-?", "X"},
    // 5
    {"FIND THE NUMBER OF FEET (F) IN M MILES AND 50 YARDS.",
     "",
     "F=5280M+?", "150"},
    // 6
    {"FIND THE NUMBER OF MINUTES (M) IN H HOURS AND 30 SECONDS.",
     "",
     "M=?+.5", "60H"},
    // 7
    {"A CUBICAL CONTAINER X FT. ON A SIDE IS FILLED WITH WATER.IF THE CONTAINER",
     "WEIGHS 20 LBS. WHAT IS THE TOTAL WEIGHT W ? (WATER WEIGHS 62.4 LBS./CU.FT.)",
     "W=20+62.4(?)", "X3"},
    // 8
    {"A STEEL BAR X IN. LONG IS PLACED IN A LATHE.THE BAR IS MACHINED FOR 1/3 OF",
     "ITS LENTGH. HOW MANY IN. OF UNMACHINED BAR (R) REMAIN ?",
     "R=X-(?)", "X/3"},
    // 9
    {"A TUBE HAS AN I.D. OF .75 IN. AND A WALL THICKNESS OF T IN. THE TUBE IS TO",
     "FIT IN A DRILLED HOLE. WHAT IS THE HOLE DIAMETER (D) FOR Y IN. OF CLEARANCE ?",
     "D=.75+2T+?", "2Y"},
    // 10
    {"HOW LONG DOES IT TAKE (T) TO CUT 2.5 FT. ALONG A SHAFT THAT TURNS AT ",
     "140 RPM WITH A TOOL FEED OF X IN. PER REVOLUTION ?",
     "T=30/?", "140X"},
    // 11
    {"AN ORDER CALLS FOR 500 STEEL PINS EACH 1.5 IN. LONG.ALLOWING X IN. FOR",
     "CUTTING EACH PIN, HOW MANY COMPLETE 10 FT. LENTGHS (L) ARE NEEDED ?",
     "L=500(1.5+X)/?", "120"},
    // 12
    {"A PLATE Y MM THICK IS MACHINED DOWN TO X MM. A FINISH CUT IS .3 MM DEEP.",
     "HOW MANY ROUGH CUTS (R) EACH T MM THICK ARE REQUIRED ?",
     "R=(Y-X-?)/T", ".3"},
    // 13
    {"A BIN CONTAINS 580 BOLTS (B), NUTS , AND WASHERS. THERE ARE 23 MORE NUTS",
     "THAN BOLTS AND 43 LESS WASHERS THAN BOLTS. FIND THE NUMBER OF BOLTS.",
     "?+23-43=580", "3B"},
    // 14
    {"FIND THE SIDE (S) OF A SQUARE SUCH THAT WHEN EACH SIDE IS INCREASED BY",
     "5 IN. THE AREA INCREASES BY 95 SQ. IN.",
     "(S+5)\xFD=?+95", "S2"},
    // 15
    {"FIND THE CUTTING SPEED (S) OF A CYLINDER WITH DIAMETER (Y-7) IN. IF IT",
     "ROTATING AT 75 RPM.",
     "S=?(Y-7)(75)", "3.14"},
}};
// clang-format on

}  // namespace equations
