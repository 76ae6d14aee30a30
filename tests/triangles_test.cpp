// The triangle drill end to end on the scripted host: the introduction, the
// laws header, each of the ten problems against a screen rebuilt pixel by
// pixel, answers judged as text, the question and the reshuffle.
//
// The deck order is worked out from the clock the way the program seeds it:
// the scripted clock starts at 12:00:00.00 and moves only while the program
// waits, so a session whose keys come at once seeds with 43200 seconds.
#include "triangles/triangles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "console/deck.h"
#include "console/random.h"
#include "tests/console_fixture.h"
#include "tests/param_names.h"
#include "tests/reference_picture.h"

namespace {

using reference::Picture;
using reference::pixel_differences;
using testing_support::ScriptedConsole;

constexpr double kNoon = 43200.0;

// Problem numbers in the order the program deals them, for `shuffles`
// shuffles all seeded with the same clock.
std::vector<int> deal_order(double clock, int shuffles = 1) {
    console::RandomGenerator random;
    console::Deck deck(10);
    std::vector<int> order;
    for (int s = 0; s < shuffles; ++s) {
        random.seed(clock);
        console::shuffle_deck(deck, random);
        order.insert(order.end(), deck.entries().begin(), deck.entries().end());
    }
    return order;
}

// A whole run of the program on its keys, stopped where the keys run out.
struct Session {
    explicit Session(const std::string& keys) : scripted(keys) {
        reason = console::run_program(scripted.console, triangles::run_triangles);
    }
    const console::Screen& screen() const { return scripted.console.screen(); }
    ScriptedConsole scripted;
    console::ProgramEnd::Reason reason;
};

// ---------------------------------------------------------------------------
// The problems as the student sees them, and their figures traced by hand
// from the drawing strings.

struct ProblemCase {
    int number;
    std::string line1;
    std::string line2;
    std::string equation;
    int equationColumn;
    std::string expected;
    std::string solution;
    int solutionColumn;
    bool sines;
    int rootColour;  // 0: no root sign
    void (*figure)(Picture&, int labelColour);
};

void figure_1(Picture& p, int) {
    p.path({{250, 190}, {250, 110}}, 15);
    p.path({{250, 125}, {370, 125}}, 15);
    p.path({{370, 125}, {370, 113}}, 10);
    p.path({{370, 125}, {370, 130}}, 15);
    p.path({{370, 130}, {250, 130}}, 15);
    p.path({{370, 130}, {250, 185}}, 15);
    p.path({{310, 125}, {310, 113}}, 10);
    p.path({{310, 130}, {250, 183}}, 15);
    p.label("49     28", 278, 133, 14);
    p.label("15", 328, 115, 2);
    p.label("L", 315, 160, 14);
}

// The bolt points of 10 bolts 36 degrees apart, worked out by hand.
constexpr std::pair<int, int> kBolts[] = {{370, 160}, {360, 138}, {335, 124}, {305, 124}, {280, 138},
                                          {270, 160}, {280, 182}, {305, 196}, {335, 196}, {360, 182}};

void figure_2(Picture& p, int) {
    p.circle(319, 160, 50, 15);
    for (const auto& [x, y] : kBolts) {
        p.plot(x, y, 14);
        p.path({{x, y}, {x, y - 3}, {x - 3, y - 3}, {x - 3, y}, {x, y}}, 14);
    }
    p.path({{319, 160}, {369, 160}}, 2);
    p.path({{319, 160}, {359, 136}}, 2);
    p.path({{359, 136}, {368, 161}}, 12);
    p.label("C", 370, 145, 12);
}

void figure_3(Picture& p, int) {
    p.path({{260, 170}, {330, 170}, {390, 130}, {260, 170}}, 15);
    p.line(330, 170, 400, 170, 15, 0xFF00);
    p.label("45", 345, 162, 14);
    p.label("8", 295, 172, 14);
    p.label("C", 310, 142, 14);
    p.label("10", 360, 152, 14);
}

void figure_4(Picture& p, int labelColour) {
    p.path({{285, 130}, {235, 180}}, 15);
    p.path({{285, 130}, {365, 180}, {235, 180}}, 15);
    p.label("128          146", 230, 150, labelColour);
    p.label("222", 280, 185, labelColour);
}

void figure_5(Picture& p, int) {
    p.path({{260, 190}, {420, 170}}, 15);
    p.path({{320, 120}, {320, 182}}, 15);
    p.path({{320, 120}, {325, 120}}, 15);
    p.path({{325, 120}, {325, 180}}, 15);
    p.path({{325, 120}, {360, 177}}, 15);
    p.path({{320, 120}, {260, 190}}, 15);
    p.line(260, 190, 380, 190, 14, 0xFF00);
    p.label("42", 302, 140, 14);
    p.label("L", 275, 150, 14);
}

void figure_6(Picture& p, int) {
    p.circle(320, 140, 40, 15);
    p.circle(295, 140, 15, 15);
    p.circle(310, 187, 24, 15);
    p.path({{295, 140}, {320, 140}, {310, 187}, {295, 140}}, 14);
    p.path({{318, 142}, {378, 142}}, 2);
    p.text(11, 49, "82\xF8", 2);
}

void figure_7(Picture& p, int) {
    p.path({{280, 190}, {340, 190}, {340, 110}, {280, 190}}, 14);
    p.label("30   A", 290, 180, 15);
    p.label("4      2", 290, 155, 15);
}

void figure_8(Picture& p, int labelColour) {
    p.path({{270, 170},
            {370, 170},
            {364, 170},
            {364, 164},
            {370, 164},
            {370, 170},
            {370, 90},
            {250, 170},
            {270, 170}},
           15);
    p.path({{308, 170}, {370, 90}}, 15);
    p.path({{250, 173}, {250, 181}}, 2);
    p.path({{308, 181}, {308, 173}}, 2);
    p.label("35     72", 265, 160, labelColour);
    p.label("L", 315, 140, labelColour);
    p.label("25", 270, 175, labelColour);
}

void figure_9(Picture& p, int) {
    p.path({{290, 130}, {340, 130}, {370, 160}, {340, 190}, {290, 190}, {260, 160}, {290, 130}}, 15);
    p.path({{290, 130}, {369, 160}}, 14);
}

void figure_10(Picture& p, int) {
    p.path({{250, 160}, {310, 120}}, 15);
    p.path({{250, 160}, {370, 160}, {310, 119}}, 15);
    p.label("21.1          58.4", 235, 135, 14);
    p.label("A        24", 265, 150, 14);
}

const std::vector<ProblemCase>& problem_cases() {
    static const std::vector<ProblemCase> cases = {
        {1, "FIND THE LENTGH OF SUPPORT L.", "", "15/SIN(?) = L/SIN(131)", 29, "21",
         "L = 15 SIN(131)/SIN(21) = 31.5", 25, true, 0, figure_1},
        {2, "A CIRCULAR PLATE WITH A 2 FT DIAMETER IS SECURED WITH 10 BOLTS EQUALLY SPACED",
         "AROUND THE OUTER EDGE. FIND THE CENTER TO CENTER DISTANCE, C , BETWEEN BOLTS.",
         "C/SIN(36) = 1/SIN(?)", 30, "72", "C = 1 SIN(36)/SIN(72) = .61 FT", 25, true, 0, figure_2},
        {3, "FIND THE LENTGH OF SIDE L", "", "C\xFD = 8\xFD + 10\xFD - 2(8)(10) COS(?)", 24, "135",
         "C =  64 + 100 - 160 COS(135) = 16.6", 22, false, 14, figure_3},
        {4, "WE WISH TO FIND THE SMALLEST ANGLE S IN THE TRIANGLE. IS THE GIVEN EQUATION ", "CORRECT (Y/N) ?",
         "COS(S) = 128\xFD - 222\xFD - 146\xFD/ 2(222)(146)", 20, "N",
         "COS(S) = 128\xFD - 222\xFD - 146\xFD/- 2(222)(146)     S = 33.2\xF8", 12, false, 0, figure_4},
        {5, "A 72 FT HIGH ANTENNA IS TO BE PLACED ON A 15\xF8 SLOPE WITH THE CABLES MAKING",
         "A 42\xF8 ANGLE WITH THE TOP. FIND THE LENTGH OF THE LONGEST CABLE L.", "L/SIN(?) = 72/SIN(33)", 30,
         "105", "L = 72 SIN(105)/SIN(33) = 127.7 FT", 23, true, 0, figure_5},
        {6, "FROM THE LARGEST TO THE SMALLEST THE DIAMETERS = 6, 4, 2. FIND THE LONGEST",
         "SIDE T OF THE TRIANGLE.", "T\xFD = 2\xFD + 5\xFD - (?)COS(82)", 28, "20",
         "T =   4 +  25 - 20 COS(82\xF8) = 5.12", 23, false, 2, figure_6},
        {7, "FIND ANGLE A.", "", "?/SIN(A) = 2/SIN(30)", 30, "4", "SIN(A) = 4 SIN(30)/2 = 1      A = 90\xF8",
         22, true, 0, figure_7},
        {8, "FIND LENTGH L.", "", "L/SIN(35) = 25/SIN(?)", 30, "37", "L = 25 SIN(35)/SIN(37) = 23.8", 26,
         true, 0, figure_8},
        {9, "THE HEXAGON IS 10 IN. ON A SIDE,  FIND THE SMALLEST DIAGONAL S.", "",
         "S\xFD = 100 + 100 - 200 COS(?)", 26, "120", "S =  100 + 100 - 200 COS(120) = 17.3", 22, false, 14,
         figure_9},
        {10, "IS THIS TRIANGLE POSSIBLE ? PROVE BY FINDING ANGLE A.", "", "?/SIN(24) = 58.4/SIN(A)", 28,
         "21.1", "SIN(A) = 58.4 SIN(24)/21.1 = 1.13    NO TRIANGLE, SIN(A) CANNOT BE >1", 6, true, 0,
         figure_10},
    };
    return cases;
}

const ProblemCase& problem_case(int number) {
    return problem_cases().at(static_cast<std::size_t>(number - 1));
}

int input_column(const ProblemCase& c) { return c.sines ? 62 : 63; }

// The keys that type `entry` with Caps Lock on: a small letter in a key
// script is the plain key, which gives the capital.
std::string typed(const std::string& entry) {
    std::string keys;
    for (char c : entry) keys.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    return keys;
}

// Keys from start-up to the first entry of `problem` in the first shuffle:
// Shift ends the introduction without leaving a key, then every problem
// before it is answered right and "Y" goes on.
struct Route {
    std::string keys;
    bool afterPlate = false;  // the plate problem came earlier in the shuffle
};

Route route_to(int problem, int waitBeforeStart = 0) {
    Route route;
    if (waitBeforeStart > 0) route.keys = "{wait " + std::to_string(waitBeforeStart) + "}";
    route.keys += "{Shift}";
    for (int earlier : deal_order(kNoon + waitBeforeStart)) {
        if (earlier == problem) return route;
        route.keys += typed(problem_case(earlier).expected) + "{Enter}Y";
        if (earlier == 2) route.afterPlate = true;
    }
    ADD_FAILURE() << "problem " << problem << " not dealt";
    return route;
}

// ---------------------------------------------------------------------------
// Expected screens.

const std::string kDoubleLine(1, static_cast<char>(205));

std::string repeated(const std::string& s, int count) {
    std::string r;
    for (int i = 0; i < count; ++i) r += s;
    return r;
}

void laws_header(Picture& p, int titleAttribute) {
    p.path({{285, 10}, {240, 40}}, 15);
    p.path({{285, 10}, {360, 40}, {240, 40}}, 15);
    p.label("A        B", 255, 32, 14);
    p.label("C", 280, 15, 14);
    p.label("b         a", 249, 20, 12);
    p.label("c", 288, 41, 12);
    p.text(1, 5, "LAW OF SINES", titleAttribute);
    p.text(1, 60, "LAW OF COSINES", titleAttribute);
    p.text(2, 3, repeated(kDoubleLine, 16), 14);
    p.text(2, 58, repeated(kDoubleLine, 18), 14);
    p.label("a        b        c", 14, 30, 14);
    p.label("SIN(A)   SIN(B)   SIN(C)", 1, 44, 14);
    p.line(1, 40, 43, 40, 14);
    p.line(73, 40, 115, 40, 14);
    p.line(145, 40, 187, 40, 14);
    p.label("=        =", 52, 37, 14);
    p.text(3, 56, "a\xFD = b\xFD + c\xFD - 2bc COS(A)", 14);
    p.text(4, 56, "b\xFD = a\xFD + c\xFD - 2ac COS(B)", 14);
    p.text(5, 56, "c\xFD = a\xFD + b\xFD - 2ab COS(C)", 14);
}

struct ScreenOptions {
    int labelColour = 14;     // for the problems whose labels bring no colour
    bool afterPlate = false;  // column 80 of rows 7-8 still holds the plate's statement
    int titleAttribute = 15;
};

// The screen at the first entry of a problem.
Picture problem_screen(const ProblemCase& c, const ScreenOptions& options = {}) {
    Picture p;
    laws_header(p, options.titleAttribute);
    if (options.afterPlate) {
        p.text(7, 80, "D", 15);
        p.text(8, 80, ".", 15);
    }
    c.figure(p, options.labelColour);
    p.text(7, 4, c.line1, 15);
    p.text(8, 4, c.line2, 15);
    p.text(16, c.equationColumn, c.equation, 15);
    const std::string law = c.sines ? "USING LAW OF SINES" : "USING LAW OF COSINES";
    const int start = c.sines ? 19 : 18;
    p.text(18, start, law, 12);
    p.text(18, start + static_cast<int>(law.size()), " TYPE IN ?, PRESS ENTER ", 14);
    return p;
}

// The same screen once the problem is finished: the expected entry where
// the entry goes, the solution line, the root sign and the question.
Picture finished_screen(const ProblemCase& c, const ScreenOptions& options = {}) {
    Picture p = problem_screen(c, options);
    p.text(18, input_column(c) + 1, c.expected, 12);
    p.text(20, c.solutionColumn, c.solution, 15);
    if (c.rootColour != 0) {
        p.path({{205, 280}, {195, 270}}, c.rootColour);
        p.path({{205, 280}, {205, 263}, {390, 263}}, c.rootColour);
    }
    p.text(23, 30, "ANOTHER PROBLEM (Y/N) ", 12);
    return p;
}

// ---------------------------------------------------------------------------
// Introduction and header.

TEST(TrianglesIntroduction, TextsColoursAndPalette) {
    Session session("");  // stops in the introduction's wait
    ASSERT_EQ(session.reason, console::ProgramEnd::Reason::ScriptDone);

    Picture want;
    want.text(2, 31, "OBLIQUE TRIANGLES", 15);
    want.text(3, 29, repeated(kDoubleLine, 21), 14);
    want.text(6, 5, "AN OBLIQUE TRIANGLE DOES NOT CONTAIN A RIGHT ANGLE. THESE TYPES OF TRIANGLES", 15);
    want.text(7, 3, "ARE SOLVED USING THE LAW OF SINES AND THE LAW OF COSINES.", 15);
    want.text(10, 20, "CASE 1) TWO ANGLES AND ONE SIDE (SINE)", 14);
    want.text(11, 20, "CASE 2) TWO SIDES AND AN ANGLE OPPOSITE ONE OF THEM (SINE)", 14);
    want.text(12, 20, "CASE 3) TWO SIDES AND THE INCLUDED ANGLE (COSINE)", 14);
    want.text(13, 20, "CASE 4) THREE SIDES (COSINE)", 14);
    want.text(18, 27, "TO CONTINUE, PRESS ANY KEY", 12);
    EXPECT_EQ(pixel_differences(session.screen(), want.screen()), "");

    const ScriptedConsole& s = session.scripted;
    EXPECT_EQ(s.row_trimmed(2), std::string(30, ' ') + "OBLIQUE TRIANGLES");
    EXPECT_EQ(s.row_trimmed(6),
              "    AN OBLIQUE TRIANGLE DOES NOT CONTAIN A RIGHT ANGLE. THESE TYPES OF TRIANGLES");
    EXPECT_EQ(s.row_trimmed(7), "  ARE SOLVED USING THE LAW OF SINES AND THE LAW OF COSINES.");
    EXPECT_EQ(s.row_trimmed(13), std::string(19, ' ') + "CASE 4) THREE SIDES (COSINE)");
    EXPECT_EQ(s.row_trimmed(18), std::string(26, ' ') + "TO CONTINUE, PRESS ANY KEY");

    auto palette = console::kDefaultPalette;
    palette[3] = 38;
    palette[12] = 44;
    EXPECT_EQ(session.screen().palette, palette);
    EXPECT_TRUE(session.scripted.console.caps_lock());
}

TEST(TrianglesIntroduction, ItsKeyBecomesTheFirstKeyOfTheFirstEntry) {
    ASSERT_EQ(deal_order(kNoon).front(), 8);
    {
        // "3" ends the introduction and stays queued; "7" and Enter complete
        // the right answer to the first problem.
        Session session("37{Enter}");
        EXPECT_EQ(session.scripted.row_text(18, 63, 64), "37");
        EXPECT_EQ(session.scripted.row_trimmed(23), std::string(29, ' ') + "ANOTHER PROBLEM (Y/N)");
    }
    {
        // Enter ends the introduction and then the first entry: an empty
        // entry is a failed attempt.
        Session session("{Enter}");
        EXPECT_EQ(session.scripted.row_trimmed(20), std::string(29, ' ') + "INCORRECT , TRY AGAIN");
    }
}

TEST(TrianglesHeader, TitlesInWhiteOnTheFirstHeaderAndInTheQuestionColourAfterAReshuffle) {
    // The first header, with the first problem of the shuffle below it.
    const int first = deal_order(kNoon).front();
    {
        Session session("{Shift}");
        EXPECT_EQ(pixel_differences(session.screen(), problem_screen(problem_case(first)).screen()), "");
        EXPECT_EQ(session.scripted.row_trimmed(1),
                  "    LAW OF SINES" + std::string(43, ' ') + "LAW OF COSINES");
        EXPECT_EQ(session.scripted.cursor(), std::make_pair(18, 63));
    }
    // Ten right answers: the screen is cleared, the header redrawn with its
    // titles in attribute 12 and the second shuffle dealt.
    const std::vector<int> order = deal_order(kNoon, 2);
    std::string keys = "{Shift}";
    for (int i = 0; i < 10; ++i) keys += typed(problem_case(order[i]).expected) + "{Enter}Y";
    Session session(keys);
    ScreenOptions options;
    options.titleAttribute = 12;
    EXPECT_EQ(pixel_differences(session.screen(), problem_screen(problem_case(order[10]), options).screen()),
              "");
}

// ---------------------------------------------------------------------------
// Each problem at its place in the first shuffle.

class TrianglesProblem : public ::testing::TestWithParam<int> {
protected:
    const ProblemCase& problem() const { return problem_case(GetParam()); }
    ScreenOptions options(const Route& route) const {
        ScreenOptions o;
        o.afterPlate = route.afterPlate;
        return o;
    }
};

TEST_P(TrianglesProblem, FigureStatementEquationAndPromptLine) {
    const Route route = route_to(GetParam());
    Session session(route.keys);
    EXPECT_EQ(pixel_differences(session.screen(), problem_screen(problem(), options(route)).screen()), "");
    EXPECT_EQ(
        session.scripted.row_text(16, problem().equationColumn,
                                  problem().equationColumn + static_cast<int>(problem().equation.size()) - 1),
        problem().equation);
    // The typed entry begins one column after the input column.
    EXPECT_EQ(session.scripted.cursor(), std::make_pair(18, input_column(problem()) + 1));
}

TEST_P(TrianglesProblem, RightEntryShowsTheSolutionAndRootSign) {
    const Route route = route_to(GetParam());
    Session session(route.keys + typed(problem().expected) + "{Enter}");
    EXPECT_EQ(pixel_differences(session.screen(), finished_screen(problem(), options(route)).screen()), "");
    EXPECT_EQ(
        session.scripted.row_text(20, problem().solutionColumn,
                                  problem().solutionColumn + static_cast<int>(problem().solution.size()) - 1),
        problem().solution);
}

TEST_P(TrianglesProblem, ThreeWrongEntriesShowTheExpectedEntry) {
    const Route route = route_to(GetParam());
    // The last pause runs its full second before the expected entry appears.
    Session session(route.keys + "x{Enter}x{Enter}x{Enter}{wait 2}");
    EXPECT_EQ(pixel_differences(session.screen(), finished_screen(problem(), options(route)).screen()), "");
    EXPECT_EQ(
        session.scripted.row_text(18, input_column(problem()) + 1,
                                  input_column(problem()) + static_cast<int>(problem().expected.size())),
        problem().expected);
}

INSTANTIATE_TEST_SUITE_P(AllTen, TrianglesProblem, ::testing::Range(1, 11),
                         [](const ::testing::TestParamInfo<int>& named) {
                             return "Problem" + std::to_string(named.param);
                         });

// ---------------------------------------------------------------------------
// Judging entries.

struct EntryCase {
    int problem;
    const char* keys;
    bool right;
};

void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << "problem " << c.problem << " keys \"" << c.keys << "\"";
}

class TrianglesEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(TrianglesEntry, ComparedAsTypedText) {
    const EntryCase& c = GetParam();
    Session session(route_to(c.problem).keys + c.keys + "{Enter}");
    const ScriptedConsole& s = session.scripted;
    if (c.right) {
        EXPECT_EQ(s.row_trimmed(20),
                  std::string(static_cast<std::size_t>(problem_case(c.problem).solutionColumn - 1), ' ') +
                      problem_case(c.problem).solution);
        EXPECT_EQ(s.row_trimmed(23), std::string(29, ' ') + "ANOTHER PROBLEM (Y/N)");
    } else {
        EXPECT_EQ(s.row_trimmed(20), std::string(29, ' ') + "INCORRECT , TRY AGAIN");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TrianglesEntry,
                         ::testing::Values(EntryCase{1, "21", true}, EntryCase{1, "  21  ", true},
                                           EntryCase{1, "21.0", false}, EntryCase{1, "021", false},
                                           EntryCase{1, "21.", false}, EntryCase{1, "", false},
                                           EntryCase{4, "n", true},   // Caps Lock: the capital N
                                           EntryCase{4, "N", false},  // Shift: the small n
                                           EntryCase{4, "no", false}, EntryCase{4, "y", false},
                                           EntryCase{10, "21.1", true}, EntryCase{10, "21.10", false}),
                         [](const ::testing::TestParamInfo<EntryCase>& named) {
                             return "Problem" + std::to_string(named.param.problem) + "_" +
                                    testing_support::name_part(named.param.keys);
                         });

// ---------------------------------------------------------------------------
// Attempts, messages and erasing.

class TrianglesAttempts : public ::testing::Test {
protected:
    // Problem 1, second in the first shuffle.
    const ProblemCase& problem = problem_case(1);
    const std::string route = route_to(1).keys;
};

TEST_F(TrianglesAttempts, MessagesInGreenAtTheirColumns) {
    const std::vector<std::pair<std::string, std::pair<int, std::string>>> steps = {
        {"x{Enter}", {30, "INCORRECT , TRY AGAIN"}},
        {"x{Enter}x{Enter}", {30, "INCORRECT , TRY AGAIN"}},
        {"x{Enter}x{Enter}x{Enter}", {35, "INCORRECT"}},
    };
    for (const auto& [keys, message] : steps) {
        // The session stops inside the one-second pause after the entry.
        Session session(route + keys);
        const auto& [column, text] = message;
        EXPECT_EQ(session.scripted.row_trimmed(20),
                  std::string(static_cast<std::size_t>(column - 1), ' ') + text)
            << keys;
        Picture cell;
        cell.text(20, column, text, 2);
        for (int x = 8 * (column - 1); x < 8 * (column - 1 + static_cast<int>(text.size())); ++x) {
            for (int y = 266; y < 280; ++y)
                ASSERT_EQ(session.screen().pixel(x, y), cell.screen().pixel(x, y));
        }
    }
}

TEST_F(TrianglesAttempts, EraseTakesThePromptBlankAndTenCharacters) {
    // After the pause the entry's first ten characters and the message go;
    // the tail of a longer entry stays.
    Session session(route + "abcdefghijklmno{Enter}{wait 2}");
    const ScriptedConsole& s = session.scripted;
    EXPECT_EQ(s.row_text(18, 62, 80), std::string(11, ' ') + "KLMNO" + std::string(3, ' '));
    EXPECT_EQ(s.row_trimmed(20), "");
    Picture want = problem_screen(problem);
    want.text(18, 73, "KLMNO", 12);
    EXPECT_EQ(pixel_differences(session.screen(), want.screen()), "");
    EXPECT_EQ(s.cursor(), std::make_pair(18, 63));
}

TEST_F(TrianglesAttempts, KeyDuringThePauseIsTheFirstKeyOfTheNextEntry) {
    // "2" ends the pause after the first failure and begins the second entry.
    Session session(route + "x{Enter}" + "21{Enter}");
    EXPECT_EQ(session.scripted.row_text(18, 63, 64), "21");
    EXPECT_EQ(session.scripted.row_trimmed(20),
              std::string(static_cast<std::size_t>(problem.solutionColumn - 1), ' ') + problem.solution);
}

TEST_F(TrianglesAttempts, EntryTheLineInputRefusesIsNoAttempt) {
    // A comma makes the line input ask again below; the next line is the
    // first attempt, and right.
    ASSERT_EQ(deal_order(kNoon).front(), 8);
    Session session("{Shift}3,7{Enter}37{Enter}");
    const ScriptedConsole& s = session.scripted;
    EXPECT_EQ(s.row_text(20, 1, 15), "Redo from start");
    EXPECT_EQ(s.row_text(20, 26, 54), "L = 25 SIN(35)/SIN(37) = 23.8");
    EXPECT_EQ(s.row_trimmed(21), " 37");
    EXPECT_EQ(s.row_trimmed(23), std::string(29, ' ') + "ANOTHER PROBLEM (Y/N)");
}

TEST_F(TrianglesAttempts, RightOnTheThirdAttempt) {
    Session session(route + "x{Enter}x{Enter}21{Enter}");
    EXPECT_EQ(pixel_differences(session.screen(), finished_screen(problem).screen()), "");
}

// ---------------------------------------------------------------------------
// The question after a problem.

TEST(TrianglesQuestion, CapitalNClearsTheScreenAndEnds) {
    Session session("{Shift}37{Enter}n");  // Caps Lock on: the plain key is "N"
    EXPECT_EQ(session.reason, console::ProgramEnd::Reason::Finished);
    EXPECT_EQ(pixel_differences(session.screen(), Picture().screen()), "");
}

TEST(TrianglesQuestion, EveryOtherKeyDealsTheNextProblem) {
    const std::vector<int> order = deal_order(kNoon);
    for (const char* key : {"y", "N", "{Enter}", "{Esc}", "{Left}", "q"}) {
        // A small n (Shift with Caps Lock on) goes on like any other key.
        Session session(std::string("{Shift}37{Enter}") + key);
        EXPECT_EQ(session.reason, console::ProgramEnd::Reason::ScriptDone) << key;
        EXPECT_EQ(pixel_differences(session.screen(), problem_screen(problem_case(order[1])).screen()), "")
            << key;
    }
}

TEST(TrianglesQuestion, ClearingLeavesColumnEighty) {
    // The plate problem's statement lines end in column 80, which the
    // clearing of rows 7-23 does not reach.
    const Route route = route_to(2);
    Session session(route.keys + "72{Enter}Y");
    EXPECT_EQ(session.scripted.row_text(7, 80, 80), "D");
    EXPECT_EQ(session.scripted.row_text(8, 80, 80), ".");
    const std::vector<int> order = deal_order(kNoon);
    const int next =
        order[static_cast<std::size_t>(std::find(order.begin(), order.end(), 2) - order.begin()) + 1];
    ScreenOptions options;
    options.afterPlate = true;
    EXPECT_EQ(pixel_differences(session.screen(), problem_screen(problem_case(next), options).screen()), "");
}

// ---------------------------------------------------------------------------
// The labels of problems 4 and 8 keep the colour of the last label drawn.

struct LabelColourCase {
    int wait;  // seconds before the introduction's key: another seed
    int problem;
    int labelColour;
    const char* order;  // the shuffle it relies on, for the reader
};

void PrintTo(const LabelColourCase& c, std::ostream* out) {
    *out << "problem " << c.problem << " in the order " << c.order;
}

class TrianglesLabelColour : public ::testing::TestWithParam<LabelColourCase> {};

TEST_P(TrianglesLabelColour, TakenFromTheLastLabel) {
    const LabelColourCase& c = GetParam();
    const std::vector<int> order = deal_order(kNoon + c.wait);
    std::string shown;
    for (int n : order) shown += (shown.empty() ? "" : " ") + std::to_string(n);
    ASSERT_EQ(shown, c.order);

    const Route route = route_to(c.problem, c.wait);
    Session session(route.keys);
    ScreenOptions options;
    options.labelColour = c.labelColour;
    options.afterPlate = route.afterPlate;
    EXPECT_EQ(pixel_differences(session.screen(), problem_screen(problem_case(c.problem), options).screen()),
              "");
}

INSTANTIATE_TEST_SUITE_P(
    Orders, TrianglesLabelColour,
    ::testing::Values(LabelColourCase{0, 8, 14, "8 1 7 9 3 6 2 5 4 10"},    // right after the header
                      LabelColourCase{0, 4, 14, "8 1 7 9 3 6 2 5 4 10"},    // after 5
                      LabelColourCase{3, 8, 12, "1 6 2 8 3 4 5 9 7 10"},    // right after 2
                      LabelColourCase{17, 4, 12, "2 6 4 10 3 7 5 9 1 8"},   // after 2, then 6
                      LabelColourCase{14, 4, 15, "7 4 6 5 8 10 2 9 1 3"},   // right after 7
                      LabelColourCase{10, 4, 15, "3 1 8 5 2 7 9 4 6 10"},   // after 7, then 9
                      LabelColourCase{33, 8, 15, "1 3 7 8 9 2 4 5 10 6"}),  // right after 7
    [](const ::testing::TestParamInfo<LabelColourCase>& named) {
        return "Problem" + std::to_string(named.param.problem) + "_Wait" + std::to_string(named.param.wait);
    });

TEST(TrianglesLabelColour, AfterThePlateInTheSecondShuffle) {
    // The second shuffle after start-up at noon deals 2 then 4.
    const std::vector<int> order = deal_order(kNoon, 2);
    ASSERT_EQ(order[10], 2);
    ASSERT_EQ(order[11], 4);
    std::string keys = "{Shift}";
    for (int i = 0; i < 11; ++i) keys += typed(problem_case(order[i]).expected) + "{Enter}Y";
    Session session(keys);
    ScreenOptions options;
    options.labelColour = 12;
    options.afterPlate = true;
    options.titleAttribute = 12;
    EXPECT_EQ(pixel_differences(session.screen(), problem_screen(problem_case(4), options).screen()), "");
}

// ---------------------------------------------------------------------------
// Keys a student should not press but may.

// Where the drill waits before the Ctrl+C, and where "*Break*" then stands.
struct BreakCase {
    const char* name;
    const char* keys;
    int row;
    int column;
};

class TrianglesBreak : public ::testing::TestWithParam<BreakCase> {};

TEST_P(TrianglesBreak, CtrlCEndsTheDrillWithBreak) {
    const BreakCase& c = GetParam();
    Session session(std::string(c.keys) + "{Ctrl+C}");
    EXPECT_EQ(session.reason, console::ProgramEnd::Reason::Break);
    EXPECT_EQ(session.scripted.row_text(c.row, c.column, c.column + 6), "*Break*");
}

INSTANTIATE_TEST_SUITE_P(Waits, TrianglesBreak,
                         ::testing::Values(
                             // Ctrl+C ends the introduction's wait and the program at once.
                             BreakCase{"Introduction", "", 19, 1}, BreakCase{"EmptyEntry", "{Shift}", 18, 63},
                             BreakCase{"WhileTyping", "{Shift}3", 18, 64},
                             BreakCase{"DuringTheMessage", "{Shift}x{Enter}{wait 0.5}", 21, 1},
                             BreakCase{"AtTheQuestion", "{Shift}37{Enter}", 23, 52}),
                         [](const ::testing::TestParamInfo<BreakCase>& named) {
                             return std::string(named.param.name);
                         });

// 300 characters: the line keeps 255 of them, from column 63 of row 18 to
// row 21, without scrolling the header away; it is one wrong attempt, and
// the right entry after it is still taken.
TEST(TrianglesEdgeKeys, OverlongLineIsCutAt255AndJudgedWrong) {
    ASSERT_EQ(deal_order(kNoon).front(), 8);
    const std::string line(300, 'a');
    {
        Session session("{Shift}" + line + "{Enter}");
        const ScriptedConsole& s = session.scripted;
        EXPECT_EQ(s.row_text(18, 63, 80), std::string(18, 'A'));
        EXPECT_EQ(s.row_text(19), std::string(80, 'A'));
        EXPECT_EQ(s.row_text(20), std::string(29, 'A') + "INCORRECT , TRY AGAIN" + std::string(30, 'A'));
        EXPECT_EQ(s.row_trimmed(21), std::string(77, 'A'));
        EXPECT_EQ(s.row_trimmed(1), "    LAW OF SINES" + std::string(43, ' ') + "LAW OF COSINES");
    }
    Session session("{Shift}" + line + "{Enter}{wait 2}37{Enter}");
    const ScriptedConsole& s = session.scripted;
    EXPECT_EQ(s.row_text(18, 63, 64), "37");
    EXPECT_EQ(s.row_text(20, 26, 54), "L = 25 SIN(35)/SIN(37) = 23.8");
    EXPECT_EQ(s.row_trimmed(23), std::string(29, ' ') + "ANOTHER PROBLEM (Y/N)");
}

// Function keys, Page Down, cursor Up and Alt combinations change nothing in
// the line: the entry typed after them is right at the first attempt.
TEST(TrianglesEdgeKeys, KeysWithoutACharacterLeaveTheEntryAlone) {
    ASSERT_EQ(deal_order(kNoon).front(), 8);
    Session session("{Shift}{F1}{F12}{PageDown}{Up}{Alt+X}37{Enter}");
    EXPECT_EQ(session.reason, console::ProgramEnd::Reason::ScriptDone);
    // The entry typed stands where the expected entry would be shown.
    EXPECT_EQ(pixel_differences(session.screen(), finished_screen(problem_case(8)).screen()), "");
}

}  // namespace
