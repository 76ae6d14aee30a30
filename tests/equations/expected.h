// What the equations drill holds and shows, written out from the drill's
// description and not taken from the program: the fifteen number equations,
// the fifteen formulas of the literal section and the fifteen word problems,
// in UTF-8 as they read, held here as the code page 437 bytes the screen
// shows; the messages of a wrong entry; and the decks the menu deals at noon.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace equations_expected {

// UTF-8 as code page 437. The tables use two characters beyond ASCII, the
// superscript two and the square-root sign; anything else is a typing slip.
inline std::string cp437(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        if (utf8.substr(i, 2) == "²") {
            out.push_back('\xFD'), i += 2;
        } else if (utf8.substr(i, 3) == "√") {
            out.push_back('\xFB'), i += 3;
        } else if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            out.push_back(utf8[i++]);
        } else {
            throw std::invalid_argument("no code page 437 byte for \"" + std::string(utf8) + "\"");
        }
    }
    return out;
}

struct Step {
    std::string command;
    std::string result;
};

struct Equation {
    int number;
    std::string solveFor;  // the literal section's letter; empty for number equations
    std::string statement;
    int stepCount;  // as the table states it
    std::vector<Step> steps;
};

struct WordProblem {
    int number;
    std::string line1;
    std::string line2;
    std::string equationTemplate;
    std::string answer;
};

inline std::vector<Equation> in_cp437(std::vector<Equation> table) {
    for (Equation& e : table) {
        e.statement = cp437(e.statement);
        for (Step& s : e.steps) s.command = cp437(s.command), s.result = cp437(s.result);
    }
    return table;
}

inline std::vector<WordProblem> in_cp437(std::vector<WordProblem> table) {
    for (WordProblem& w : table) {
        w.line1 = cp437(w.line1), w.line2 = cp437(w.line2);
        w.equationTemplate = cp437(w.equationTemplate), w.answer = cp437(w.answer);
    }
    return table;
}

// clang-format off
inline const std::vector<Equation>& number_equations() {
    static const std::vector<Equation> table = in_cp437({
    {1, "", "2X-5=7", 2, {{"+5", "2X=12"}, {"/2", "X=6"}}},
    {2, "", "16-3X=2+4X", 2, {{"C", "-7X=-14"}, {"/-7", "X=2"}}},
    {3, "", "3(2X+1)=2X-9", 3, {{"E", "6X+3=2X-9"}, {"C", "4X=-12"}, {"/4", "X=-3"}}},
    {4, "", "3(2-3X)=7(X+1)-33", 3, {{"E", "6-9X=7X+7-33"}, {"C", "-16X=-32"}, {"/-16", "X=2"}}},
    {5, "", "X/3=12-X", 3, {{"X3", "X=36-3X"}, {"C", "4X=36"}, {"/4", "X=9"}}},
    {6, "", "2X²-20 =(X-4)(X+4)", 3, {{"E", "2X²-20=X²-16"}, {"C", "X²=4"}, {"R", "X=2"}}},
    {7, "", "7X-3(2X-4)=5(3X-6)", 3, {{"E", "7X-6X+12=15X-30"}, {"C", "-14X=-42"}, {"/-14", "X=3"}}},
    {8, "", "√X-9=-16", 2, {{"+9", "√X=-7"}, {"S", "X=49"}}},
    {9, "", "(A+1)(A-5)+7=44-A(7-A)", 3, {{"E", "A²-4A-5+7=44-7A+A²"}, {"C", "3A=42"}, {"/3", "A=14"}}},
    {10, "", "(2X+7)/4=X-(3/4)", 3, {{"X4", "2X+7=4X-3"}, {"C", "-2X=-10"}, {"/-2", "X=5"}}},
    {11, "", "10=5X/(2X-3)", 4,
     {{"X2X-3", "10(2X-3)=5X"}, {"E", "20X-30=5X"}, {"C", "15X=30"}, {"/15", "X=2"}}},
    {12, "", "(X/2)-(X/3)=5", 2, {{"X6", "3X-2X=30"}, {"C", "X=30"}}},
    {13, "", "29=2+3R²", 3, {{"-2", "27=3R²"}, {"/3", "9=R²"}, {"R", "R=3"}}},
    {14, "", "14√X-5=2", 3, {{"+5", "14√X=7"}, {"/14", "√X=.5"}, {"S", "X=.25"}}},
    {15, "", "W/4+(W-8)=3/4", 4, {{"X4", "W+4(W-8)=3"}, {"E", "W+4W-32=3"}, {"C", "5W=35"}, {"/5", "W=7"}}},
    });
    return table;
}

inline const std::vector<Equation>& literal_equations() {
    static const std::vector<Equation> table = in_cp437({
    {1, "D", "D-1.5P+2W=M", 2, {{"+1.5P", "D+2W=M+1.5P"}, {"-2W", "D=M+1.5P-2W"}}},
    {2, "L", "2L+2W=P", 2, {{"-2W", "2L=P-2W"}, {"/2", "L=(P-2W)/2"}}},
    {3, "R", "M=R²F/G", 2, {{"/F/G", "MG/F=R²"}, {"R", "R=√ OF GM/F"}}},
    {4, "M", ".016MN=P", 1, {{"/.016N", "M=P/.016N"}}},
    {5, "R", "2(R²-X²)=4", 3, {{"/2", "R²-X²=2"}, {"+X2", "R²=2+X²"}, {"R", "R=√ OF (2+X²)"}}},
    {6, "T", "S=T-(1.7/N)", 1, {{"+1.7/N", "T=S+(1.7/N)"}}},
    {7, "N", "D=P(N+2)/6", 3, {{"X6", "6D=P(N+2)"}, {"/P", "6D/P=N+2"}, {"-2", "N=(6D/P)-2"}}},
    {8, "P", "F=A-B+P(R-2)", 3, {{"-A", "F-A=-B+P(R-2)"}, {"+B", "F-A+B=P(R-2)"}, {"/R-2", "P=(F-A+B)/R-2"}}},
    {9, "V", "F=FX/(V+2)", 3, {{"XV+2", "F(V+2)=FX"}, {"/F", "V+2=X"}, {"-2", "V=X-2"}}},
    {10, "S", "AS+B=3A(S+2)", 3, {{"E", "AS+B=3AS+6A"}, {"C", "-2AS=6A-B"}, {"/-2A", "S=(6A-B)/-2A"}}},
    {11, "T", "D=3V+B(4+T)", 4,
     {{"E", "D=3V+4B+BT"}, {"-3V", "D-3V=4B+BT"}, {"-4B", "D-3V-4B=BT"}, {"/B", "T=(D-3V-4B)/B"}}},
    {12, "H", "P=(V²-V)/GH", 2, {{"XGH", "PGH=V²-V"}, {"/PG", "H=(V²-V)/PG"}}},
    {13, "K", "A=V(K-PX)", 2, {{"/V", "A/V=K-PX"}, {"+PX", "K=(A/V)+PX"}}},
    {14, "Y", "Q+(Y/X)=2-A", 2, {{"XX", "QX+Y=X(2-A)"}, {"-QX", "Y=X(2-A)-QX"}}},
    {15, "N", "P=√ OF (N+2)/D", 3, {{"S", "P²=(N+2)/D"}, {"XD", "DP²=N+2"}, {"-2", "N=DP²-2"}}},
    });
    return table;
}

// Problem 10's first line ends with a blank; problems 5 and 6 have no second line.
inline const std::vector<WordProblem>& word_problems() {
    static const std::vector<WordProblem> table = in_cp437({
    {1, "IF TWICE A CERTAIN NUMBER N IS INCREASED BY 9, THE RESULT IS EQUAL TO",
     "2 LESS THAN TRIPLE THE NUMBER.",
     "2N+9=?-2", "3N"},
    {2, "IF X EQUALS THE LENTGH OF A RECTANGLE, WRITE AN EXPRESSION FOR THE WIDTH W",
     "OF THE RECTANGLE IF THE PERIMETER IS 58.",
     "W=58-?", "2X"},
    {3, "A PIECE OF STOCK 16 IN. LONG IS CUT INTO 2 LENTGHS.IF THE LONGER PIECE IS",
     "4.5 TIMES LONGER THAN THE SHORT PIECE X, HOW LONG IS THE SHORT PIECE ?",
     "?X=16", "5.5"},
    {4, "A SHAFT ROTATES IN A BEARING (DIAM.=.38 IN.).THE TOTAL CLEARANCE BETWEN THE",
     "SHAFT AND BEARING IS X IN.. WHAT IS THE DIAMETER (D) OF THE SHAFT ?",
     "D=.38-?", "X"},
    {5, "FIND THE NUMBER OF FEET (F) IN M MILES AND 50 YARDS.",
     "",
     "F=5280M+?", "150"},
    {6, "FIND THE NUMBER OF MINUTES (M) IN H HOURS AND 30 SECONDS.",
     "",
     "M=?+.5", "60H"},
    {7, "A CUBICAL CONTAINER X FT. ON A SIDE IS FILLED WITH WATER.IF THE CONTAINER",
     "WEIGHS 20 LBS. WHAT IS THE TOTAL WEIGHT W ? (WATER WEIGHS 62.4 LBS./CU.FT.)",
     "W=20+62.4(?)", "X3"},
    {8, "A STEEL BAR X IN. LONG IS PLACED IN A LATHE.THE BAR IS MACHINED FOR 1/3 OF",
     "ITS LENTGH. HOW MANY IN. OF UNMACHINED BAR (R) REMAIN ?",
     "R=X-(?)", "X/3"},
    {9, "A TUBE HAS AN I.D. OF .75 IN. AND A WALL THICKNESS OF T IN. THE TUBE IS TO",
     "FIT IN A DRILLED HOLE. WHAT IS THE HOLE DIAMETER (D) FOR Y IN. OF CLEARANCE ?",
     "D=.75+2T+?", "2Y"},
    {10, "HOW LONG DOES IT TAKE (T) TO CUT 2.5 FT. ALONG A SHAFT THAT TURNS AT ",
     "140 RPM WITH A TOOL FEED OF X IN. PER REVOLUTION ?",
     "T=30/?", "140X"},
    {11, "AN ORDER CALLS FOR 500 STEEL PINS EACH 1.5 IN. LONG.ALLOWING X IN. FOR",
     "CUTTING EACH PIN, HOW MANY COMPLETE 10 FT. LENTGHS (L) ARE NEEDED ?",
     "L=500(1.5+X)/?", "120"},
    {12, "A PLATE Y MM THICK IS MACHINED DOWN TO X MM. A FINISH CUT IS .3 MM DEEP.",
     "HOW MANY ROUGH CUTS (R) EACH T MM THICK ARE REQUIRED ?",
     "R=(Y-X-?)/T", ".3"},
    {13, "A BIN CONTAINS 580 BOLTS (B), NUTS , AND WASHERS. THERE ARE 23 MORE NUTS",
     "THAN BOLTS AND 43 LESS WASHERS THAN BOLTS. FIND THE NUMBER OF BOLTS.",
     "?+23-43=580", "3B"},
    {14, "FIND THE SIDE (S) OF A SQUARE SUCH THAT WHEN EACH SIDE IS INCREASED BY",
     "5 IN. THE AREA INCREASES BY 95 SQ. IN.",
     "(S+5)²=?+95", "S2"},
    {15, "FIND THE CUTTING SPEED (S) OF A CYLINDER WITH DIAMETER (Y-7) IN. IF IT",
     "ROTATING AT 75 RPM.",
     "S=?(Y-7)(75)", "3.14"},
    });
    return table;
}
// clang-format on

inline const Equation& number_equation(int number) { return number_equations().at(number - 1); }
inline const Equation& literal_equation(int number) { return literal_equations().at(number - 1); }
inline const WordProblem& word_problem(int number) { return word_problems().at(number - 1); }

// What a wrong entry shows, by attempt.
inline const std::array<std::string, 3> kFailureMessages = {"INCORRECT, TRY AGAIN", "INCORRECT, TRY AGAIN",
                                                            "INCORRECT"};

// The deck of the menu's first four visits in a session whose keys come at
// once: the clock stays at noon, so every visit seeds with 43200 seconds and
// only the low byte the shuffle before left behind tells the visits apart.
// Worked out by tests/fixtures/make_deal_orders.py.
inline const std::array<std::vector<int>, 4> kNoonDeals = {{
    {2, 3, 11, 12, 4, 1, 6, 5, 9, 15, 14, 7, 10, 13, 8},
    {6, 10, 5, 12, 3, 15, 4, 9, 7, 8, 2, 1, 13, 11, 14},
    {9, 4, 12, 7, 6, 13, 8, 10, 15, 3, 11, 14, 1, 2, 5},
    {14, 8, 4, 3, 15, 5, 1, 10, 11, 12, 13, 9, 2, 7, 6},
}};

// The deck of the menu's visit 1-4.
inline const std::vector<int>& noon_deal(int visit) {
    return kNoonDeals.at(static_cast<std::size_t>(visit - 1));
}

}  // namespace equations_expected
