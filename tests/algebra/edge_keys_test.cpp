// Keys a student should not press but may: Ctrl+C wherever the drill waits,
// a line longer than the input takes, keys without a character.
#include <gtest/gtest.h>

#include <cctype>

#include "tests/algebra/algebra_session.h"

namespace {

using namespace algebra_testing;

std::string first_answer() { return problem_case(noon_deal(1).front()).answer; }

// The first answer as a key script: with Caps Lock on, the plain letter
// keys give the capitals.
std::string first_answer_keys() {
    std::string keys = first_answer();
    for (char& c : keys) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return keys + "{Enter}";
}

// Where the drill waits, and where "*Break*" then appears.
struct BreakCase {
    const char* name;
    std::string keys;
    int row;
    int column;
};

class AlgebraBreak : public ::testing::TestWithParam<BreakCase> {};

TEST_P(AlgebraBreak, CtrlCEndsTheDrillWithBreak) {
    const BreakCase& c = GetParam();
    const auto session = run_session(Keys().press(c.keys).press("{Ctrl+C}"));
    EXPECT_EQ(session->reason, console::ProgramEnd::Reason::Break);
    EXPECT_EQ(text_at(session->screen(), c.row, c.column, c.column + 6), "*Break*");
}

INSTANTIATE_TEST_SUITE_P(
    Waits, AlgebraBreak,
    ::testing::Values(BreakCase{"Instructions", "", 22, 1}, BreakCase{"EmptyEntry", "x", 8, 52},
                      BreakCase{"WhileTyping", "x-2", 8, 54},
                      // Ctrl+C ends the pause and the program at once, below the message.
                      BreakCase{"DuringTheMessage", "x0{Enter}{wait 0.5}", 11, 1},
                      BreakCase{"AtTheQuestion", "x" + first_answer_keys(), 23, 53}),
    [](const auto& breakCase) { return std::string(breakCase.param.name); });

// 300 characters: the line keeps 255 of them (rows 8 to 11 from column 52),
// the entry counts as one wrong attempt, and the drill goes on.
TEST(AlgebraEdgeKeys, OverlongLineIsCutAt255AndJudgedWrong) {
    Keys keys;
    keys.press("x").press(std::string(300, '7')).press("{Enter}{wait 3}").enter(first_answer());
    const auto session = run_session(keys);
    EXPECT_EQ(session->reason, console::ProgramEnd::Reason::ScriptDone);

    const auto pauses = session->timed_waits();
    ASSERT_EQ(pauses.size(), 1u);
    const console::Screen& during = pauses[0]->screen;
    EXPECT_EQ(text_at(during, 8, 52, 80), std::string(29, '7'));
    EXPECT_EQ(text_at(during, 9, 1, 80), std::string(80, '7'));
    EXPECT_EQ(text_at(during, 10, 30, 50), "INCORRECT , TRY AGAIN");
    EXPECT_EQ(row_trimmed(during, 11), std::string(66, '7'));

    const ProblemCase& problem = problem_case(noon_deal(1).front());
    const std::string line = cp437(problem.solutionLine);
    EXPECT_EQ(text_at(session->screen(), 10, centred_column(line.size()),
                      centred_column(line.size()) + static_cast<int>(line.size()) - 1),
              problem.solutionLine);
}

// Function keys, Page Up, cursor Up and Alt combinations change nothing in
// the line: the answer typed after them is right at the first attempt.
TEST(AlgebraEdgeKeys, KeysWithoutACharacterLeaveTheEntryAlone) {
    const auto session =
        run_session(Keys().press("x{F1}{F12}{PageUp}{Up}{Alt+X}").enter(first_answer()).press("{F10}"));
    EXPECT_EQ(session->reason, console::ProgramEnd::Reason::ScriptDone);
    EXPECT_TRUE(session->timed_waits().empty());
    // The function key at the question went on to the next problem.
    EXPECT_EQ(problem_on_screen(session->screen()), noon_deal(1)[1]);
}

}  // namespace
