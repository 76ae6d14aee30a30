// The program's frame: palette, instruction screen, the deal of the twenty
// problems over passes, the question after each problem and the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "console/random.h"
#include "console/screen.h"
#include "tests/algebra/algebra_session.h"
#include "tests/param_names.h"

namespace {

using namespace algebra_testing;
using console::Screen;

constexpr int kWhite = 1, kBrightGreen = 4, kYellow = 14;

const std::vector<std::uint8_t> kProgramPalette = {49, 63, 38, 36, 18, 5,  20, 7,
                                                   56, 57, 58, 59, 60, 61, 62, 63};

std::vector<std::uint8_t> palette_of(const Screen& screen) {
    return {screen.palette.begin(), screen.palette.end()};
}

// One piece of the instruction screen: where it stands, its colour on the
// background, and its text.
struct Piece {
    int row;
    int column;
    int attribute;
    const char* text;
};

TEST(AlgebraInstructions, ScreenShowsEveryPieceInPlaceAndColour) {
    const auto session = run_session(Keys());
    const Screen& screen = session->screen();
    EXPECT_EQ(palette_of(screen), kProgramPalette);
    EXPECT_TRUE(session->console.caps_lock());

    const std::string doubleLine = [] {
        std::string line;
        for (int i = 0; i < 33; ++i) line += "═";
        return line;
    }();
    const std::vector<Piece> pieces = {
        {2, 26, kWhite, "COMBINED ALGEBRAIC OPERATIONS"},
        {3, 24, kWhite, doubleLine.c_str()},
        {5, 10, kWhite, "FOR THE FOLLOWING PROBLEM SET :"},
        {7, 11, kWhite, "1) "},
        {7, 14, kBrightGreen, "?"},
        {7, 15, kWhite, " REPRESENTS AN UNKNOWN + OR - NUMBER FOLLOWED BY A LITERAL."},
        {9, 28, kWhite, "X(X-1) = X² "},
        {9, 40, kBrightGreen, "?"},
        {9, 47, kBrightGreen, "?"},
        {9, 48, kWhite, " = -X"},
        {11, 11, kWhite, "2) TO RAISE A BASE TO A POWER, TYPE BASE FOLLOWED BY POWER NUMBER."},
        {13, 36, kYellow, "A² = A2"},
        {15, 35, kYellow, "2A² = 2A2"},
        {17, 32, kYellow, "2AX²+B = 2AX2+B"},
        {21, 29, kBrightGreen, "PRESS ANY KEY TO START"},
    };
    // Everything outside the pieces is blank, and all of it on background 0.
    std::vector<std::string> expectedRows(26, std::string(80, ' '));
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.text);
        const int length = static_cast<int>(cp437(piece.text).size());
        EXPECT_EQ(text_at(screen, piece.row, piece.column, piece.column + length - 1), piece.text);
        for (int column = piece.column; column < piece.column + length; ++column) {
            EXPECT_EQ(colours_at(screen, piece.row, column), std::make_pair(piece.attribute, 0)) << column;
        }
        expectedRows[piece.row].replace(static_cast<std::size_t>(piece.column - 1),
                                        static_cast<std::size_t>(length), cp437(piece.text));
    }
    for (int row = 1; row <= 25; ++row) {
        std::string expected;
        for (const char c : expectedRows[row])
            expected += console::cp437_to_utf8(static_cast<std::uint8_t>(c));
        EXPECT_EQ(text_at(screen, row, 1, 80), expected) << "row " << row;
        for (int column = 1; column <= 80; ++column) EXPECT_EQ(screen.cell(row, column).background, 0);
    }
}

// Whatever the key, it only leaves the instructions: no echo, no answer,
// not even "N" ends anything.
class AlgebraInstructionKey : public ::testing::TestWithParam<const char*> {};

TEST_P(AlgebraInstructionKey, OnlyLeavesTheInstructions) {
    const auto session = run_session(Keys().press(GetParam()));
    const Screen& screen = session->screen();
    EXPECT_EQ(session->reason, console::ProgramEnd::Reason::ScriptDone);
    EXPECT_EQ(problem_on_screen(screen), noon_deal(1).front());
    EXPECT_EQ(text_at(screen, 8, 50, 57), "████████");
    EXPECT_EQ(text_at(screen, 8, 58, 58), " ");
    EXPECT_TRUE(session->timed_waits().empty());
    for (const int row : {1, 5, 6, 7, 9, 10, 11, 12, 21, 23}) EXPECT_EQ(row_trimmed(screen, row), "") << row;
    EXPECT_EQ(std::make_pair(screen.cursorRow, screen.cursorColumn), std::make_pair(8, 52));
}

// The key as the case's name: "Enter", "Esc", "Blank".
std::string key_name(const ::testing::TestParamInfo<const char*>& named) {
    return testing_support::name_part(named.param);
}

INSTANTIATE_TEST_SUITE_P(Keys, AlgebraInstructionKey, ::testing::Values("n", "{Enter}", "7", "{Esc}"),
                         key_name);

// Every key but a capital "N" deals the next problem on a cleared screen.
class AlgebraGoOn : public ::testing::TestWithParam<const char*> {};

TEST_P(AlgebraGoOn, DealsTheNextProblem) {
    const std::vector<int> deal = noon_deal(1);
    Keys keys;
    keys.press("x").enter(problem_case(deal[0]).answer).press(GetParam());
    const auto session = run_session(keys);
    const Screen& screen = session->screen();
    EXPECT_EQ(session->reason, console::ProgramEnd::Reason::ScriptDone);
    EXPECT_EQ(problem_on_screen(screen), deal[1]);
    for (const int row : {10, 12, 23}) EXPECT_EQ(row_trimmed(screen, row), "") << row;
}

// "y" gives "Y" and "N" gives "n" with Caps Lock on.
INSTANTIATE_TEST_SUITE_P(Keys, AlgebraGoOn, ::testing::Values("y", "N", "{Enter}", "{Esc}", "{Left}", " "),
                         key_name);

TEST(AlgebraEnd, CapitalNEndsWithDefaultPaletteAndLightGrey) {
    const std::vector<int> deal = noon_deal(1);
    Keys keys;
    keys.press("x").enter(problem_case(deal[0]).answer).press("y").enter("").enter("").enter("").press("n");
    const auto session = run_session(keys);
    const Screen& screen = session->screen();
    EXPECT_EQ(session->reason, console::ProgramEnd::Reason::Finished);
    EXPECT_EQ(screen.palette, console::kDefaultPalette);
    EXPECT_EQ(screen.foreground, 7);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(row_trimmed(screen, row), "") << row;
    EXPECT_TRUE(session->console.caps_lock());
}

// The problem on screen at each "ANOTHER PROBLEM (Y/N)" of the session.
std::vector<int> problems_asked_about(const Session& session) {
    std::vector<int> problems;
    for (const Wait& wait : session.host.waits) {
        if (text_at(wait.screen, 23, 30, 52) == " ANOTHER PROBLEM (Y/N) ")
            problems.push_back(problem_on_screen(wait.screen));
    }
    return problems;
}

TEST(AlgebraDeal, PassesOfTwentyEachFreshlyShuffled) {
    const std::vector<int> deal = noon_deal(2);
    const std::vector<int> firstPass(deal.begin(), deal.begin() + 20);
    const std::vector<int> secondPass(deal.begin() + 20, deal.end());
    ASSERT_NE(firstPass, secondPass) << "the two passes must differ for this test to show a new shuffle";

    Keys keys;
    keys.press("x");
    for (const int problem : deal) keys.enter(problem_case(problem).answer).press("y");
    const auto session = run_session(keys);
    EXPECT_EQ(problems_asked_about(*session), deal);

    std::vector<int> all(20);
    std::iota(all.begin(), all.end(), 1);
    for (std::vector<int> pass : {firstPass, secondPass}) {
        std::sort(pass.begin(), pass.end());
        EXPECT_EQ(pass, all);
    }
    // The session goes on into a third pass.
    EXPECT_EQ(problem_on_screen(session->screen()), noon_deal(3)[40]);
}

// The order of each pass comes from the clock as it stands when the pass
// begins: after the instructions' key, and after the key that follows the
// twentieth problem. The student takes time at both and in between, so a
// seed taken at start-up, once only, or anywhere else deals another order.
TEST(AlgebraDeal, EachPassIsSeededFromTheClockWhenItBegins) {
    constexpr double kNoon = 12 * 3600;
    console::RandomGenerator random;
    console::Deck deck(20);
    std::vector<int> deal;
    for (const double clock : {kNoon + 5, kNoon + 5 + 2 + 7}) {
        random.seed(clock);
        console::shuffle_deck(deck, random);
        deal.insert(deal.end(), deck.entries().begin(), deck.entries().end());
    }
    ASSERT_NE(std::vector<int>(deal.begin(), deal.begin() + 20), noon_deal(1));

    Keys keys;
    keys.press("{wait 5}x");
    for (int position = 0; position < 21; ++position) {
        if (position == 2) keys.press("{wait 2}");
        keys.enter(problem_case(deal[static_cast<std::size_t>(position)]).answer);
        keys.press(position == 19 ? "{wait 7}y" : "y");
    }
    const auto session = run_session(keys);
    EXPECT_EQ(problems_asked_about(*session), std::vector<int>(deal.begin(), deal.begin() + 21));
}

}  // namespace
