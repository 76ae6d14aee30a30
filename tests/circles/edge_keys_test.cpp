// Keys a student should not press but may: Ctrl+C at every wait of the
// drill, a line longer than the input keeps, keys without a character in an
// entry, and a number too large for single precision.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/circles/routes.h"

namespace {

using namespace circles_testing;
using circles_reference::pixel_differences;

// Where the drill waits before the Ctrl+C, and where "*Break*" then stands:
// at the cursor of that wait, or one row up when it is written on row 24,
// whose line end scrolls the screen.
struct BreakCase {
    const char* name;
    const char* keys;  // from the menu on
    int row;
    int column;
};

void PrintTo(const BreakCase& c, std::ostream* out) { *out << c.name; }

class CirclesBreak : public ::testing::TestWithParam<BreakCase> {};

TEST_P(CirclesBreak, CtrlCEndsTheDrillWithBreak) {
    const BreakCase& c = GetParam();
    Session session(std::string(c.keys) + "{Ctrl+C}");
    EXPECT_EQ(session.reason, console::ProgramEnd::Reason::Break);
    EXPECT_EQ(session.cells(c.row, c.column, 7), "*Break*");
}

// The first problem of each section after start-up is problem 8; its answer
// is 150, 16 and 8000 in the three sections (keys 1, 2 and 3 at the menu).
INSTANTIATE_TEST_SUITE_P(
    Waits, CirclesBreak,
    ::testing::Values(BreakCase{"Menu", "", 6, 45}, BreakCase{"PropositionsEntry", "1", 22, 52},
                      BreakCase{"PropositionsWhileTyping", "115", 22, 54},
                      BreakCase{"PropositionsFailurePause", "10{Enter}", 23, 1},
                      BreakCase{"PropositionsLastPause", "10{Enter}0{Enter}0{Enter}", 23, 1},
                      BreakCase{"PropositionsRevealed", "10{Enter}0{Enter}0{Enter}{wait 2}", 23, 1},
                      BreakCase{"PropositionsContinuation", "1150{Enter}", 23, 1},
                      BreakCase{"CircumferenceEntry", "2", 17, 54},
                      BreakCase{"CircumferenceFailurePause", "20{Enter}", 20, 1},
                      // The result text on row 15 is the last thing written.
                      BreakCase{"CircumferenceContinuation", "216{Enter}", 16, 1},
                      BreakCase{"ArcLengthEntry", "3", 20, 53},
                      BreakCase{"ArcLengthFailurePause", "30{Enter}", 22, 1},
                      BreakCase{"ArcLengthContinuation", "38000{Enter}", 23, 1},
                      BreakCase{"NextProblemEntry", "38000{Enter}y", 20, 53}),
    [](const ::testing::TestParamInfo<BreakCase>& named) { return std::string(named.param.name); });

TEST(CirclesEdgeKeys, FirstProblemOfEachSectionIsEight) {
    // The break cases above rely on it.
    ASSERT_EQ(first_order().front(), 8);
}

// 260 characters typed from column 53 of row 20: the line keeps the first
// 255, which end on row 23 without scrolling the principle list, and is
// judged by their value.
TEST(CirclesEdgeKeys, OverlongEntryIsCutAt255AndJudgedByItsValue) {
    ASSERT_EQ(first_order().front(), 8);
    const std::string kept = std::string(251, '0') + "8000";
    Session session(menu_key(Section::ArcLength) + kept + "99999{Enter}");
    EXPECT_EQ(session.reason, console::ProgramEnd::Reason::ScriptDone);
    EXPECT_EQ(session.cells(20, 53, 28), std::string(28, '0'));
    EXPECT_EQ(session.cells(21, 1, 80), std::string(80, '0'));
    EXPECT_EQ(session.cells(22, 1, 80), std::string(80, '0'));
    EXPECT_EQ(session.cells(23, 1, 29), std::string(29, '0'));
    EXPECT_EQ(session.cells(23, 30, 22), "ANOTHER PROBLEM (Y/N) ");
    EXPECT_EQ(session.cells(23, 52, 16), std::string(12, '0') + "8000");
    EXPECT_EQ(session.row(24), "");
    EXPECT_EQ(session.row(2), "    1) A CENTRAL ANGLE IS EQUAL TO ITS ARC.");
    EXPECT_EQ(session.row(13), "   WHAT IS THE DIAMETER OF THE EARTH IF THE NORTHERN HEMISPHERE HAS AN ARC");
}

// Function keys, Page Down, cursor Up and Alt combinations change nothing in
// the line: the entry typed after them is right at the first attempt.
TEST(CirclesEdgeKeys, KeysWithoutACharacterLeaveTheEntryAlone) {
    for (Section section : {Section::Propositions, Section::Circumference, Section::ArcLength}) {
        const int problem = first_order().front();
        Session session(menu_key(section) + "{F1}{F12}{PageDown}{Up}{Alt+X}{Insert}{Insert}" +
                        right_answer(section, problem));
        EXPECT_EQ(session.reason, console::ProgramEnd::Reason::ScriptDone);
        EXPECT_EQ(
            pixel_differences(session.screen(), section_screen(section, {problem}, Stage::Right).screen()),
            "")
            << static_cast<int>(section);
    }
}

// A number beyond single precision is refused by the line input with
// "Overflow" and asked for again below; it is no attempt, so the right entry
// after it settles the problem without a failure message.
TEST(CirclesEdgeKeys, OverflowIsAskedForAgainAndCountsAsNoAttempt) {
    ASSERT_EQ(first_order().front(), 8);
    Session session(menu_key(Section::Circumference) + "1e40{Enter}16{Enter}");
    EXPECT_EQ(session.reason, console::ProgramEnd::Reason::ScriptDone);
    EXPECT_EQ(session.cells(17, 54, 5), "1E40 ");
    EXPECT_EQ(session.row(18), "");
    EXPECT_EQ(session.row(19), "Overflow");
    EXPECT_EQ(session.row(20), "Redo from start");
    EXPECT_EQ(session.row(21), "16" + std::string(27, ' ') + "ANOTHER PROBLEM (Y/N)");
    EXPECT_EQ(session.row(15), at_column(29, "DIST = SQ. ROOT (?) +5 = 9"));
    EXPECT_EQ(session.row(3), at_column(18,
                                        "CIRCUMFERENCE = \xE3"
                                        "D = 2\xE3R    WHERE \xE3 = 3.1416"));
}

}  // namespace
