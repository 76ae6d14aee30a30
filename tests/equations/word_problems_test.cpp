// Word problems end to end: all fifteen are dealt, read off the screen and
// answered, once with the term the drill's description gives and once with
// three wrong entries. Texts and terms come from tests/equations/expected.h.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "tests/equations/expected.h"
#include "tests/equations/session.h"

namespace {

using equations_expected::noon_deal;
using equations_expected::WordProblem;
using equations_testing::blocks;
using equations_testing::choose;
using equations_testing::expect_menu;
using equations_testing::kGoOn;
using equations_testing::question_row;
using equations_testing::Row;
using equations_testing::Session;
using equations_testing::wrong_entries;

// With its two trailing blanks the prompt is 24 characters long and fills columns 15 to 38, right
// up to the entry bar at column 39.
const std::string kPrompt = "TYPE IN ?, PRESS ENTER  ";

// The problem found on the screen. The pointer refers to the entry in the expected table rather
// than to a copy, and stays null when nothing matched.
struct ShownWordProblem {
    int number = 0;
    const WordProblem* problem = nullptr;
};

// nearbyint rounds halves to the even number in the default rounding mode. A length of 5 gives
// 37.5 and column 38, while a length of 7 gives 36.5 and column 36; rounding halves up would put
// the second one a column too far right.
int centred(std::size_t length) {
    return static_cast<int>(std::nearbyint((80.0 - static_cast<double>(length)) / 2));
}

// Finds the problem by its first line alone, comparing just as many characters as that line has.
// The first match in table order wins; expect_statement() then compares the whole row, so a match
// on a mere beginning would still fail.
ShownWordProblem shown_word_problem(const Session& session) {
    for (const WordProblem& problem : equations_expected::word_problems()) {
        if (session.text(5, 3, static_cast<int>(problem.line1.size())) == problem.line1)
            return {problem.number, &problem};
    }
    return {};
}

// The bar fills columns 39 to 64 and the entry is laid over it from column 40, so one block stays
// visible on its left. There is room for 25 characters.
std::string entry_row(std::string_view shown) {
    return Row().put(15, kPrompt).put(39, blocks(26)).put(40, shown).text();
}

// The part of the screen that must look the same before and after an answer, so both checks below
// call it.
void expect_statement(const Session& session, const WordProblem& problem) {
    EXPECT_EQ(session.text(2),
              Row().put(15, "EXPRESS EACH OF THE FOLLOWING WORD PROBLEMS AS EQUATIONS").text());
    EXPECT_TRUE(session.coloured(2, 15, 56, {14, 0}));
    const std::string frame = "\xC9" + std::string(75, equations_testing::kDouble) + "\xBB";
    EXPECT_EQ(session.text(4), Row().put(2, frame).text());
    const std::string inside = "\xBA" + blocks(75) + "\xBA";
    EXPECT_EQ(session.text(5), Row().put(2, inside).put(3, problem.line1).text());
    EXPECT_EQ(session.text(6), Row().put(2, inside).put(3, problem.line2).text());
    EXPECT_TRUE(session.coloured(5, 3, static_cast<int>(problem.line1.size()), {2, 1}));
    // Some problems have an empty second line. The row is then plain fill, and the colour check
    // passes because it covers no cells.
    EXPECT_TRUE(session.coloured(6, 3, static_cast<int>(problem.line2.size()), {2, 1}));
    const int templateColumn = centred(problem.equationTemplate.size());
    EXPECT_EQ(session.text(9), Row().put(templateColumn, problem.equationTemplate).text());
    EXPECT_TRUE(
        session.coloured(9, templateColumn, static_cast<int>(problem.equationTemplate.size()), {14, 0}));
    EXPECT_TRUE(session.coloured(12, 15, 24, {3, 0}));
}

// Runs the session and checks a problem that has had no entry yet, including that the message row
// 14 and the question row 23 are blank. An unknown problem is reported and returned with a null
// pointer, so callers must assert on it before using it.
ShownWordProblem problem_on_screen(Session& session) {
    session.look();
    const ShownWordProblem shown = shown_word_problem(session);
    if (!shown.problem) {
        ADD_FAILURE() << "no known problem on row 5: \"" << session.text(5) << "\"";
        return shown;
    }
    expect_statement(session, *shown.problem);
    EXPECT_EQ(session.text(12), entry_row(""));
    EXPECT_TRUE(session.coloured(12, 39, 26, {1, 0}));
    for (int row : {1, 3, 8, 10, 11, 13, 14, 23})
        EXPECT_EQ(session.text(row), std::string(80, ' ')) << "row " << row;
    EXPECT_EQ(session.cursor(), std::make_pair(12, 40));
    return shown;
}

// The shown entry is passed separately because it is not always the bare answer: after three
// failures the bar reads "? = " and then the term.
void expect_answered(const Session& session, const WordProblem& problem, std::string_view shownEntry) {
    expect_statement(session, problem);
    EXPECT_EQ(session.text(12), entry_row(shownEntry));
    EXPECT_TRUE(session.coloured(12, 40, static_cast<int>(shownEntry.size()), {2, 1}));
    EXPECT_EQ(session.text(14), std::string(80, ' '));
    EXPECT_EQ(session.text(23), question_row());
    EXPECT_EQ(session.cursor(), std::make_pair(23, 53));
}

TEST(WordProblems, EveryProblemIsAnsweredWithItsStoredTerm) {
    Session session;
    choose(session, 3);
    std::set<int> dealt;
    for (int position = 1; position <= 15; ++position) {
        const ShownWordProblem shown = problem_on_screen(session);
        ASSERT_NE(shown.problem, nullptr);
        SCOPED_TRACE("problem " + std::to_string(shown.number) + " at deck position " +
                     std::to_string(position));
        // Positions count from 1 and the deck from 0.
        EXPECT_EQ(shown.number, noon_deal(1)[static_cast<std::size_t>(position - 1)]) << "the noon deal";
        dealt.insert(shown.number);
        // Templates of odd length lean to the even column.
        if (shown.number == 3) {
            EXPECT_EQ(session.text(9, 38, 5), "?X=16");
        }
        if (shown.number == 4) {
            EXPECT_EQ(session.text(9, 36, 7), "D=.38-?");
        }
        session.enter(shown.problem->answer).look();
        // A right answer gets no message; the typed term stays in the bar.
        expect_answered(session, *shown.problem, shown.problem->answer);
        // Takes the go-on keys in turn, starting with Esc at position 1. The other test starts
        // with "N", so a given position gets different keys in the two tests.
        session.press(kGoOn[(position + 2) % 4]);
    }
    EXPECT_EQ(dealt.size(), 15u) << "each problem once";
    // The last question was also answered with a go-on key, yet the menu appears, because all
    // fifteen problems have been used.
    expect_menu(session);
}

TEST(WordProblems, ThreeWrongEntriesShowTheTerm) {
    Session session;
    choose(session, 3);
    for (int position = 1; position <= 15; ++position) {
        const ShownWordProblem shown = problem_on_screen(session);
        ASSERT_NE(shown.problem, nullptr);
        SCOPED_TRACE("problem " + std::to_string(shown.number));
        // For the answer "S2" these are the empty line, "S" with the superscript character, and
        // "s2".
        const auto wrong = wrong_entries(shown.problem->answer);
        for (int attempt = 1; attempt <= 3; ++attempt) {
            const std::string& entry = wrong[attempt - 1];
            session.enter(entry).look();
            EXPECT_EQ(session.text(12), entry_row(entry)) << "\"" << entry << "\" is wrong";
            // The last, shorter message stands further right.
            const int column = attempt == 3 ? 36 : 30;
            const std::string& message = equations_expected::kFailureMessages[attempt - 1];
            EXPECT_EQ(session.text(14), Row().put(column, message).text());
            EXPECT_TRUE(session.coloured(14, column, static_cast<int>(message.size()), {14, 0}));
            // The waits are in the tail of a look and are not kept. In the stored keys the next
            // entry therefore follows at once and cuts the message short, while this extra look
            // shows what happens when the message runs out by itself.
            if (attempt == 1) {
                session.look("{wait 2}");
                EXPECT_EQ(session.text(12), entry_row(""));
                EXPECT_EQ(session.text(14), std::string(80, ' '));
            }
        }
        session.look("{wait 2}");
        expect_answered(session, *shown.problem, "? = " + shown.problem->answer);
        // This key too follows the third wrong entry without a wait in the stored script, and must
        // still bring up the next problem.
        session.press(kGoOn[position % 4]);
    }
    expect_menu(session);
}

}  // namespace
