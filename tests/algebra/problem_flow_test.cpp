// Every problem end to end: the problem line, the answer bar, three
// attempts with their messages, and the solution line.
#include <gtest/gtest.h>

#include "tests/algebra/algebra_session.h"
#include "tests/param_names.h"

namespace {

using namespace algebra_testing;
using console::Screen;

// Replays scripted key presses through the drill and checks the screens the session stores, both
// the final one and those kept at each wait. The parameterized flow tests run each problem three
// ways: right at once, wrong three times, and right at the third attempt. They share the expect_
// helpers, which compare text and colours at fixed places. The near-miss cases check that
// similar-looking terms are rejected, and the last tests check how the pause after a wrong answer
// ends. Screen rows and columns count from 1, string positions from 0.
constexpr int kWhite = 1, kBrightRed = 3, kBrightGreen = 4, kDarkGrey = 8, kYellow = 14;
const std::string kMessage = "INCORRECT , TRY AGAIN";
// Outlasts the two-second pause. Without it the next key would cut the pause short, and the
// message would not be seen to go by itself.
constexpr const char* kLetPauseRunOut = "{wait 3}";

// Relies on the term starting with its sign: "+2Y" becomes "2Y".
std::string without_sign(const std::string& term) { return term.substr(1); }
// Any first character but "+" is taken for a minus, so "+2Y" becomes "-2Y" and "-X" becomes "+X".
std::string sign_flipped(const std::string& term) { return (term[0] == '+' ? "-" : "+") + term.substr(1); }
std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }
// The glyph is a string because "█" and "═" take several bytes in UTF-8 and do not fit in one
// char.
std::string repeated(const std::string& glyph, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += glyph;
    return text;
}

// Both end columns are included; with last below first nothing is checked.
void expect_colours(const Screen& screen, int row, int first, int last, int foreground, int background) {
    for (int column = first; column <= last; ++column) {
        EXPECT_EQ(colours_at(screen, row, column), std::make_pair(foreground, background))
            << "row " << row << ", column " << column;
    }
}

// Row 3: the expression and the form with the blank mark, in place and in
// its colours on the panel's fill.
void expect_problem_line(const Screen& screen, const ProblemCase& problem) {
    EXPECT_EQ(problem_on_screen(screen), problem.number);
    // Code page 437 has one byte per column, so find and size count columns here. In UTF-8 a "²"
    // would count twice.
    const std::string line = cp437(problem.problemLine);
    // Counts through the separator: "AB = C" gives 2 + 3 = 5.
    const std::size_t expressionLength = line.find(" = ") + 3;
    const int column = problem_line_column(expressionLength);
    const int last = column + static_cast<int>(line.size()) - 1;
    EXPECT_EQ(text_at(screen, 3, column, last), problem.problemLine);
    EXPECT_EQ(text_at(screen, 3, column - 1, column - 1), "█");
    // The blank mark is dark grey, with the blank behind it when a term follows.
    const std::size_t mark = line.find('?');
    // When the mark ends the line, mark + 1 lies past the last cell and is never reached. The line
    // must contain "?", as npos + 1 wraps to 0 and would make the first cell count as part of the
    // mark.
    for (std::size_t i = 0; i < line.size(); ++i) {
        const int column_i = column + static_cast<int>(i);
        const bool blankMark = i == mark || i == mark + 1;
        EXPECT_EQ(colours_at(screen, 3, column_i), std::make_pair(blankMark ? kDarkGrey : kBrightRed, kWhite))
            << "column " << column_i;
    }
}

void expect_answer_bar_prompt(const Screen& screen) {
    // These 26 characters fill columns 26 to 51, which is why typed text is looked for from column
    // 52 on.
    EXPECT_EQ(text_at(screen, 8, 26, 51), "TYPE IN ?, PRESS ENTER  ██");
    expect_colours(screen, 8, 26, 33, kYellow, 0);
    expect_colours(screen, 8, 34, 34, kBrightGreen, 0);
    expect_colours(screen, 8, 35, 49, kYellow, 0);
    expect_colours(screen, 8, 50, 51, kWhite, 0);
}

void expect_solution_line(const Screen& screen, int row, const ProblemCase& problem) {
    const std::string line = cp437(problem.solutionLine);
    const int column = centred_column(line.size());
    // Comparing the row from column 1, leading blanks included, also proves that nothing else is
    // left on it.
    EXPECT_EQ(row_trimmed(screen, row), blanks(column - 1) + problem.solutionLine);
    expect_colours(screen, row, column, column + static_cast<int>(line.size()) - 1, kWhite, 0);
}

// Two wrong answers: each message shows through the pause with the typed
// text still in the bar; then both go, the bar refilled over seven cells.
// The student lets each pause run out before typing again.
void expect_two_messages(const Session& session, const std::string& first, const std::string& second) {
    const auto& waits = session.host.waits;
    std::vector<std::size_t> pauses;
    // Indices are kept, rather than the timed waits alone, because the wait that follows each
    // pause is needed too.
    for (std::size_t i = 0; i < waits.size(); ++i)
        if (waits[i].timed) pauses.push_back(i);
    // A failed ASSERT returns from this helper only; the calling test goes on with its next check.
    ASSERT_EQ(pauses.size(), 2u);
    const std::string typed[] = {first, second};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE("message " + std::to_string(k + 1));
        const Screen& during = waits[pauses[k]].screen;
        EXPECT_EQ(row_trimmed(during, 10), blanks(29) + kMessage);
        expect_colours(during, 10, 30, 50, kBrightGreen, 0);
        // Text of two characters fills columns 52 and 53, hence 51 plus the length. This holds for
        // typed text of one byte per character.
        EXPECT_EQ(text_at(during, 8, 52, 51 + static_cast<int>(typed[k].size())), typed[k]);
        expect_colours(during, 8, 52, 51 + static_cast<int>(typed[k].size()), kBrightRed, kWhite);

        // The wait after the pause is the one for the next attempt, so its screen shows what the
        // end of the pause cleared.
        ASSERT_LT(pauses[k] + 1, waits.size());
        const Screen& after = waits[pauses[k] + 1].screen;
        EXPECT_EQ(row_trimmed(after, 10), "");
        // Columns 50 and 51 belong to the prompt, 52 to 58 are the seven refilled cells, and 59
        // must already be blank.
        EXPECT_EQ(text_at(after, 8, 50, 59), repeated("█", 9) + " ");
        expect_colours(after, 8, 52, 58, kWhite, 0);
        EXPECT_EQ(std::make_pair(after.cursorRow, after.cursorColumn), std::make_pair(8, 52));
    }
}

class AlgebraProblemFlow : public ::testing::TestWithParam<int> {
protected:
    const ProblemCase& problem() const { return problem_case(GetParam()); }
};

// With no wrong attempt there is no timed wait, and row 12 stays empty because the solution goes
// there only after three misses.
TEST_P(AlgebraProblemFlow, RightAnswerAtFirstAttemptWritesTheSolutionOnRowTen) {
    const auto session = run_session(keys_to_reach(GetParam()).enter(problem().answer));
    const Screen& screen = session->screen();
    expect_problem_line(screen, problem());
    expect_answer_bar_prompt(screen);
    const std::string answer = problem().answer;
    EXPECT_EQ(text_at(screen, 8, 52, 51 + static_cast<int>(answer.size())), answer);
    EXPECT_TRUE(session->timed_waits().empty());
    expect_solution_line(screen, 10, problem());
    EXPECT_EQ(row_trimmed(screen, 12), "");
    EXPECT_EQ(text_at(screen, 23, 20, 61), repeated("═", 10) + " ANOTHER PROBLEM (Y/N) " + repeated("═", 9));
}

// The empty third entry counts as wrong too, but it brings no further message: the helper insists
// on exactly two timed waits.
TEST_P(AlgebraProblemFlow, ThreeWrongAnswersShowTheTermAndTheSolutionOnRowTwelve) {
    const std::string answer = problem().answer;
    const auto session = run_session(keys_to_reach(GetParam())
                                         .enter(without_sign(answer))
                                         .press(kLetPauseRunOut)
                                         .enter(sign_flipped(answer))
                                         .press(kLetPauseRunOut)
                                         .enter(""));
    const Screen& screen = session->screen();
    expect_problem_line(screen, problem());
    expect_two_messages(*session, without_sign(answer), sign_flipped(answer));

    // The term in its typed form, behind the blank mark, from column 38.
    EXPECT_EQ(row_trimmed(screen, 10), blanks(37) + "? = " + answer);
    expect_colours(screen, 10, 38, 38, kBrightGreen, 0);
    // "? = " takes columns 38 to 41, so the answer starts at 42 and ends at 41 plus its length.
    expect_colours(screen, 10, 39, 41 + static_cast<int>(answer.size()), kWhite, 0);
    expect_solution_line(screen, 12, problem());
}

// The two wrong entries come in the opposite order to the test above. The solution takes row 10,
// where the message stood before.
TEST_P(AlgebraProblemFlow, RightAnswerAtThirdAttemptWritesTheSolutionOnRowTen) {
    const std::string answer = problem().answer;
    const auto session = run_session(keys_to_reach(GetParam())
                                         .enter(sign_flipped(answer))
                                         .press(kLetPauseRunOut)
                                         .enter(without_sign(answer))
                                         .press(kLetPauseRunOut)
                                         .enter(answer));
    const Screen& screen = session->screen();
    expect_two_messages(*session, sign_flipped(answer), without_sign(answer));
    expect_solution_line(screen, 10, problem());
    EXPECT_EQ(row_trimmed(screen, 12), "");
}

// The upper bound of Range is excluded, so this gives problems 1 to 20.
INSTANTIATE_TEST_SUITE_P(AllProblems, AlgebraProblemFlow, ::testing::Range(1, 21),
                         [](const auto& named) { return "Problem" + std::to_string(named.param); });

// Terms that look right but are not what must be typed.
struct NearMiss {
    int problem;
    const char* typed;
};

class AlgebraNearMiss : public ::testing::TestWithParam<NearMiss> {};

TEST_P(AlgebraNearMiss, IsJudgedWrong) {
    const auto session = run_session(keys_to_reach(GetParam().problem).enter(GetParam().typed));
    const auto pauses = session->timed_waits();
    // One timed wait means the single entry was judged wrong; the ASSERT also guards the pauses[0]
    // below.
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(row_trimmed(pauses[0]->screen, 10), blanks(29) + kMessage);
    // The echo must match exactly, which shows that "+a" reached the entry in lower case.
    // Converting first matters for the length: "-17X²Y²" is 7 columns but 9 bytes.
    EXPECT_EQ(text_at(pauses[0]->screen, 8, 52, 51 + static_cast<int>(cp437(GetParam().typed).size())),
              GetParam().typed);
}

INSTANTIATE_TEST_SUITE_P(Answers, AlgebraNearMiss,
                         ::testing::Values(NearMiss{14, "-17X²Y²"},  // squares as typed must be digits
                                           NearMiss{15, "+9X²Y²"}, NearMiss{17, "+20AB²"},
                                           NearMiss{1, "2X"},     // the sign belongs to the term
                                           NearMiss{5, "2Y"},     // even a leading plus
                                           NearMiss{2, "+a"},     // no case folding
                                           NearMiss{4, "+6YX"}),  // the letters' order counts
                         [](const ::testing::TestParamInfo<NearMiss>& named) {
                             return "Problem" + std::to_string(named.param.problem) + "_" +
                                    testing_support::name_part(named.param.typed);
                         });

// A key pressed while the message shows ends the pause and is the first
// character of the next attempt.
TEST(AlgebraMessage, KeyDuringThePauseStartsTheNextAttempt) {
    const int first = noon_deal(1).front();
    // No wait separates the two entries. If the key that ends the pause were swallowed, the answer
    // would lose its sign and be judged wrong, giving a second timed wait.
    const auto session = run_session(keys_to_reach(first).enter("0").enter(problem_case(first).answer));
    ASSERT_EQ(session->timed_waits().size(), 1u);
    expect_solution_line(session->screen(), 10, problem_case(first));
}

// The message stands for the whole two-second pause and is gone after it.
TEST(AlgebraMessage, StaysForTwoSeconds) {
    const int first = noon_deal(1).front();
    Keys keys = keys_to_reach(first);
    keys.enter("0");
    {
        // Each session gets its own copy of the keys, so both replay the same wrong entry and
        // differ only in the final wait, 1.9 or 2.1 seconds.
        const auto during = run_session(Keys(keys).press("{wait 1.9}"));
        EXPECT_EQ(row_trimmed(during->screen(), 10), blanks(29) + kMessage);
    }
    {
        const auto after = run_session(Keys(keys).press("{wait 2.1}"));
        EXPECT_EQ(row_trimmed(after->screen(), 10), "");
    }
}

}  // namespace
