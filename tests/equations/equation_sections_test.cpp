// Number and literal equations end to end: every problem of both tables is
// dealt, read off the screen and solved, once with the commands the drill's
// description gives and once with three wrong entries per step. What is
// typed and expected comes from tests/equations/expected.h, never from the
// program's own tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/equations/expected.h"
#include "tests/equations/session.h"

namespace {

using equations_expected::Equation;
using equations_expected::noon_deal;
using equations_testing::blocks;
using equations_testing::choose;
using equations_testing::expect_menu;
using equations_testing::kGoOn;
using equations_testing::question_row;
using equations_testing::Row;
using equations_testing::Session;
using equations_testing::wrong_entries;

// Screen layout of one section as the drill draws it, with 1-based columns. resultColumn is where
// step 1's result begins; later results shift so that their "=" signs line up. The bar starts at
// column 32, one column before the typed command.
struct SectionCase {
    const char* name;
    int selection;
    int resultColumn;
    int barWidth;
    int answerOffset;  // which continuing answer comes first
};

// The offsets 0 and 2 make the two sections start on different entries of kGoOn in the
// stored-commands test; the wrong-entry test doesn't use them.
const SectionCase kSections[] = {
    {"Number", 1, 40, 27, 0},
    {"Literal", 2, 43, 30, 2},
};

// A problem recognised on the screen. A null problem means that recognition failed, so callers
// must check it before using the rest.
struct ShownEquation {
    int number = 0;
    const Equation* problem = nullptr;
    std::string solveFor;
};

// Start column of a centred text. In the default rounding mode nearbyint takes halves to the even
// number: length 7 gives 36.5 and so 36, length 9 gives 35.5 and also 36. std::round would put
// length 7 at 37.
int centred(std::size_t length) {
    return static_cast<int>(std::nearbyint((80.0 - static_cast<double>(length)) / 2));
}

// The statement in the panel, without the fill around it.
std::string statement_on_screen(const Session& session) {
    // Columns 26 to 54 lie between the panel's side borders at 25 and 55.
    std::string inside = session.text(11, 26, 29);
    const auto first = inside.find_first_not_of(equations_testing::kBlock);
    const auto last = inside.find_last_not_of(equations_testing::kBlock);
    // Only the ends are trimmed, so a blank inside a statement, as in number problem 6, survives.
    // A panel holding nothing but fill gives an empty string, which matches no table entry.
    return first == std::string::npos ? "" : inside.substr(first, last - first + 1);
}

// Finds the problem by exact comparison of its statement, which is unique within each table. The
// returned pointer refers into a function-local static table, so it stays valid for the whole run.
std::optional<ShownEquation> shown_equation(const Session& session, int selection) {
    const std::string statement = statement_on_screen(session);
    const auto& table =
        selection == 1 ? equations_expected::number_equations() : equations_expected::literal_equations();
    for (const Equation& equation : table) {
        if (equation.statement == statement)
            return ShownEquation{equation.number, &equation, equation.solveFor};
    }
    return std::nullopt;
}

enum class Result { None, Shown };

// Nine characters for a one-digit step, filling columns 23 to 31 right up to the bar.
std::string step_prefix(int step) { return "STEP " + std::to_string(step) + " ) "; }

// A step row with its command at column 33 and its result placed so that its
// "=" stands in the column of the "=" of step 1's result.
std::string step_row(const Equation& problem, int step, const SectionCase& layout, std::string_view typed,
                     Result shown) {
    Row row;
    // The order matters: the command is laid over the bar, and the result below is laid over both.
    row.put(23, step_prefix(step)).put(32, blocks(layout.barWidth)).put(33, typed);
    if (shown == Result::Shown) {
        // Literal problem 11 has step 1 "D=3V+4B+BT" at column 43, so the "=" column is 44. Step
        // 2, "D-3V=4B+BT", has its "=" at index 4 and starts at 40; step 3 has it at index 7 and
        // starts at 37. This counts on one byte per screen cell, hence the code page 437 tables.
        const auto equalsColumn = layout.resultColumn + static_cast<int>(problem.steps[0].result.find('='));
        const auto& result = problem.steps[step - 1].result;
        row.put(equalsColumn - static_cast<int>(result.find('=')), result);
    }
    return row.text();
}

// Number equations have no letter to solve for and start at column 10, literal ones at column 5.
// The plural is fixed: a one-step problem reads "1 STEPS".
std::string header_row(const ShownEquation& shown) {
    const std::string steps =
        " " + std::to_string(shown.problem->stepCount) + " STEPS-----TYPE IN COMMAND, PRESS ENTER";
    if (shown.solveFor.empty()) return Row().put(10, "SOLUTION REQUIRES" + steps).text();
    return Row().put(5, "SOLVE FOR " + shown.solveFor + " SOLUTION REQUIRES" + steps).text();
}

// Result columns worked out by hand for a few problems.
struct KnownColumns {
    int selection;
    int number;
    // One start column per step; expect_solved indexes this by step, so it must be as long as the
    // problem's stepCount.
    std::vector<int> columns;
};
// These check the alignment independently of step_row, whose own arithmetic could otherwise share
// a mistake with the drill.
const KnownColumns kKnownColumns[] = {
    {1, 1, {40, 41}},
    {1, 9, {40, 47, 48}},
    {2, 11, {43, 40, 37, 43}},
};

// Used both when a problem appears and after it is solved, so it also shows that working through
// the steps leaves the panel, header and command list untouched.
void expect_problem_start(const Session& session, const ShownEquation& shown) {
    EXPECT_EQ(session.text(11), Row()
                                    .put(25, "\xBA" + blocks(29) + "\xBA")
                                    .put(centred(shown.problem->statement.size()), shown.problem->statement)
                                    .text());
    EXPECT_TRUE(session.coloured(11, centred(shown.problem->statement.size()),
                                 static_cast<int>(shown.problem->statement.size()), {2, 1}));
    EXPECT_EQ(session.text(14), header_row(shown));
    EXPECT_EQ(session.text(3, 4, 3), "USE") << "the command list stays above the problem";
}

// Checks the finished screen, however the steps were reached: by right commands or by three wrong
// entries each. Steps occupy row 16 onwards and the question stands in row 23.
void expect_solved(const Session& session, const ShownEquation& shown, const SectionCase& layout) {
    const Equation& problem = *shown.problem;
    expect_problem_start(session, shown);
    for (int step = 1; step <= problem.stepCount; ++step) {
        const int row = 15 + step;
        const auto& expected = problem.steps[step - 1];
        EXPECT_EQ(session.text(row), step_row(problem, step, layout, expected.command, Result::Shown))
            << "step " << step;
        EXPECT_TRUE(session.coloured(row, 23, 9, {14, 0}));
        EXPECT_TRUE(session.coloured(row, 33, static_cast<int>(expected.command.size()), {2, 1}));
        const auto at = session.text(row).find(expected.result);
        // Stops here if the result is missing, since npos can't serve as a column. The match is a
        // 0-based index, so the colour check adds 1.
        ASSERT_NE(at, std::string::npos);
        EXPECT_TRUE(session.coloured(row, static_cast<int>(at) + 1, static_cast<int>(expected.result.size()),
                                     {2, 1}));
    }
    for (const KnownColumns& known : kKnownColumns) {
        if (known.selection != layout.selection || known.number != shown.number) continue;
        for (int step = 1; step <= problem.stepCount; ++step) {
            const auto& result = problem.steps[step - 1].result;
            EXPECT_EQ(session.text(15 + step, known.columns[step - 1], static_cast<int>(result.size())),
                      result);
        }
    }
    // Everything between the last step and the question must be blank, which also catches a
    // leftover error message. After four steps that is rows 20 to 22.
    for (int row = 16 + problem.stepCount; row <= 22; ++row)
        EXPECT_EQ(session.text(row), std::string(80, ' '));
    EXPECT_EQ(session.text(23), question_row());
    EXPECT_TRUE(session.coloured(23, 20, 10, {3, 0}));
    EXPECT_TRUE(session.coloured(23, 30, 23, {1, 0}));
    // The cursor waits directly after the question's text, whose last 23 characters fill columns
    // 30 to 52.
    EXPECT_EQ(session.cursor(), std::make_pair(23, 53));
}

// Reads the problem now on screen, checks that it starts on a cleared lower
// area with its first step row waiting for a command.
ShownEquation problem_on_screen(Session& session, const SectionCase& layout) {
    // The wait lets the echo of the menu choice pass.
    session.look("{wait 2}");
    const auto shown = shown_equation(session, layout.selection);
    if (!shown) {
        // The ASSERT macros need a function returning void, so the failure is recorded here and an
        // empty ShownEquation goes back; the tests then stop on its null problem.
        ADD_FAILURE() << "no known statement in the panel: \"" << statement_on_screen(session) << "\"";
        return {};
    }
    expect_problem_start(session, *shown);
    EXPECT_EQ(session.text(16), step_row(*shown->problem, 1, layout, "", Result::None));
    // Rows 17 to 23 held the previous problem's steps and question, so this proves they were
    // wiped.
    for (int row = 17; row <= 23; ++row) EXPECT_EQ(session.text(row), std::string(80, ' ')) << "row " << row;
    EXPECT_EQ(session.cursor(), std::make_pair(16, 33));
    return *shown;
}

class EquationSection : public testing::TestWithParam<SectionCase> {};

// One session runs through the whole deck. All commands of a problem are entered before the screen
// is looked at, so only the finished state is compared here; the states in between belong to the
// wrong-entry test.
TEST_P(EquationSection, EveryProblemIsSolvedWithItsStoredCommands) {
    const SectionCase& layout = GetParam();
    Session session;
    choose(session, layout.selection);
    std::set<int> dealt;
    for (int position = 1; position <= 15; ++position) {
        const ShownEquation shown = problem_on_screen(session, layout);
        ASSERT_NE(shown.problem, nullptr);
        SCOPED_TRACE("problem " + std::to_string(shown.number) + " at deck position " +
                     std::to_string(position));
        // Deck 1 applies to both sections because each test run starts a fresh session and chooses
        // from its first menu.
        EXPECT_EQ(shown.number, noon_deal(1)[static_cast<std::size_t>(position - 1)]) << "the noon deal";
        dealt.insert(shown.number);
        for (int step = 1; step <= shown.problem->stepCount; ++step) {
            session.enter(shown.problem->steps[step - 1].command);
        }
        session.look();
        expect_solved(session, shown, layout);
        // Cycles through the four continuing answers. Position 1 uses index 0 for Number and 2 for
        // Literal, and fifteen problems are enough to use all four.
        session.press(kGoOn[(position - 1 + layout.answerOffset) % 4]);
    }
    EXPECT_EQ(dealt.size(), 15u) << "each problem once";
    // Asking for another after the fifteenth leads back to the menu.
    expect_menu(session);
}

// Takes every step by three failures: the first two leave the step open, the third makes the drill
// fill in the command and result itself. The final screen must then equal that of a solved
// problem, so expect_solved serves here too.
TEST_P(EquationSection, ThreeWrongCommandsShowTheStoredStep) {
    const SectionCase& layout = GetParam();
    Session session;
    choose(session, layout.selection);
    for (int position = 1; position <= 15; ++position) {
        const ShownEquation shown = problem_on_screen(session, layout);
        ASSERT_NE(shown.problem, nullptr);
        SCOPED_TRACE("problem " + std::to_string(shown.number));
        for (int step = 1; step <= shown.problem->stepCount; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            const int row = 15 + step;
            const auto wrong = wrong_entries(shown.problem->steps[step - 1].command);
            for (int attempt = 1; attempt <= 3; ++attempt) {
                const std::string& entry = wrong[attempt - 1];
                session.enter(entry).look();
                // A rejected entry stays readable in the bar, with no result beside it, while the
                // message is shown.
                EXPECT_EQ(session.text(row), step_row(*shown.problem, step, layout, entry, Result::None))
                    << "\"" << entry << "\" is wrong";
                const std::string& message = equations_expected::kFailureMessages[attempt - 1];
                // The whole row below the step is compared, so the third message, the shorter
                // "INCORRECT", must not leave "TRY AGAIN" behind from the second.
                EXPECT_EQ(session.text(row + 1), Row().put(30, message).text());
                EXPECT_TRUE(session.coloured(row + 1, 30, static_cast<int>(message.size()), {3, 0}));
                // Only the first attempt waits for the bar to be refilled. The third entry follows
                // the second without a scripted wait, and the row must still show that entry
                // alone.
                if (attempt == 1) {
                    // After the message's second the bar is empty again.
                    session.look("{wait 2}");
                    EXPECT_EQ(session.text(row), step_row(*shown.problem, step, layout, "", Result::None));
                    EXPECT_EQ(session.text(row + 1), std::string(80, ' '));
                }
            }
            // Once the message's second is over the command and result are shown.
            session.look("{wait 2}");
            EXPECT_EQ(session.text(row), step_row(*shown.problem, step, layout,
                                                  shown.problem->steps[step - 1].command, Result::Shown));
        }
        session.look("{wait 2}");
        expect_solved(session, shown, layout);
        // Starts at index 1 for both sections, so problems are followed by other answers than in
        // the stored-commands test.
        session.press(kGoOn[position % 4]);
    }
    expect_menu(session);
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Sections, EquationSection, testing::ValuesIn(kSections),
                         [](const testing::TestParamInfo<SectionCase>& named) { return named.param.name; });

}  // namespace
