// Keys a student should not press but may: Ctrl+C wherever the drill waits,
// a line longer than the input takes, keys without a character.
#include <gtest/gtest.h>

#include <string>

#include "tests/equations/expected.h"
#include "tests/equations/session.h"

namespace {

using equations_expected::noon_deal;
using equations_expected::number_equation;
using equations_testing::blocks;
using equations_testing::choose;
using equations_testing::Session;

const std::string& first_command() { return number_equation(noon_deal(1)[0]).steps[0].command; }

// Where the drill waits before the Ctrl+C, and where "*Break*" then stands.
struct BreakCase {
    const char* name;
    std::string keys;
    int row;
    int column;
};

class EquationsBreak : public testing::TestWithParam<BreakCase> {};

TEST_P(EquationsBreak, CtrlCEndsTheDrillWithBreak) {
    const BreakCase& c = GetParam();
    Session session;
    session.press(c.keys).press("{Ctrl+C}").look();
    EXPECT_EQ(session.reason(), console::ProgramEnd::Reason::Break);
    EXPECT_EQ(session.text(c.row, c.column, 7), "*Break*");
}

INSTANTIATE_TEST_SUITE_P(
    Waits, EquationsBreak,
    testing::Values(BreakCase{"Menu", "", 5, 54}, BreakCase{"ExponentHelp", "2{wait 2}", 7, 1},
                    BreakCase{"EmptyStep", "1{wait 2}", 16, 33},
                    BreakCase{"WhileTyping", "1{wait 2}+", 16, 34},
                    // Ctrl+C ends the message's second and the program at once.
                    BreakCase{"DuringTheMessage", "1{wait 2}{Enter}{wait 0.5}", 18, 1},
                    BreakCase{"WordEntry", "3{wait 2}{Enter}", 12, 40},
                    BreakCase{"AtTheQuestion",
                              "3{wait 2}{Enter}{Enter}{wait 2}{Enter}{wait 2}{Enter}{wait 2}", 23, 53}),
    [](const testing::TestParamInfo<BreakCase>& named) { return std::string(named.param.name); });

// 300 characters typed at step 1: the line keeps 255 of them, running on
// over rows 16 to 19 without scrolling the screen; it is one wrong attempt.
// The refill covers the bar only, so the rest of the line stays until the
// lower area is cleared, and the right command is still taken.
TEST(EquationsEdgeKeys, OverlongLineIsCutAt255AndJudgedWrong) {
    Session session;
    choose(session, 1).look("{wait 2}");
    const std::string statement = session.text(11);
    session.type(std::string(300, 'Z')).press("{Enter}").look();
    EXPECT_EQ(session.text(16, 33, 48), std::string(48, 'Z'));
    EXPECT_EQ(session.text(17), std::string(29, 'Z') + "INCORRECT, TRY AGAIN" + std::string(31, 'Z'));
    EXPECT_EQ(session.text(18), std::string(80, 'Z'));
    EXPECT_EQ(session.text(19), std::string(47, 'Z') + std::string(33, ' '));
    EXPECT_EQ(session.text(11), statement) << "nothing scrolled";

    session.press("{wait 2}").look();
    EXPECT_EQ(session.text(16, 33, 26), blocks(26));
    EXPECT_EQ(session.text(16, 59, 22), std::string(22, 'Z'));
    EXPECT_EQ(session.cursor(), std::make_pair(16, 33));

    const auto& problem = number_equation(noon_deal(1)[0]);
    session.enter(problem.steps[0].command).look();
    EXPECT_NE(session.text(16).find(problem.steps[0].result), std::string::npos);
    EXPECT_EQ(session.text(17, 23, 9), "STEP 2 ) ");
    EXPECT_EQ(session.cursor(), std::make_pair(17, 33));
}

// Function keys, Page Up, cursor Up and Alt combinations pass at the menu
// and change nothing in a line: the command typed after them is right at the
// first attempt.
TEST(EquationsEdgeKeys, KeysWithoutACharacterLeaveTheEntryAlone) {
    Session session;
    session.press("{F1}{Left}{Alt+X}1{wait 2}{F1}{F12}{PageUp}{Up}{Alt+X}").enter(first_command()).look();
    EXPECT_EQ(session.reason(), console::ProgramEnd::Reason::ScriptDone);
    EXPECT_EQ(session.text(17, 23, 9), "STEP 2 ) ");
    EXPECT_EQ(session.text(18), std::string(80, ' ')) << "no message";
    EXPECT_EQ(session.cursor(), std::make_pair(17, 33));
}

}  // namespace
