// The program around the sections: the menu and its keys, the screens shown
// before a section, the command list, keys typed during a message, and the
// way back to the menu with a new shuffle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/equations/expected.h"
#include "tests/equations/session.h"

namespace {

using equations_expected::literal_equation;
using equations_expected::noon_deal;
using equations_expected::number_equation;
using equations_expected::word_problem;
using equations_testing::blocks;
using equations_testing::choose;
using equations_testing::expect_menu;
using equations_testing::kDouble;
using equations_testing::Row;
using equations_testing::Session;

// A whole empty row. Session::text() returns all 80 columns by default, so comparing with this
// also catches a stray character near the right edge.
const std::string kBlank(80, ' ');

// Only queues the keys: one line and an Enter for each stored step, in table order. Nothing runs
// until the next look(). The session is left at the question after the problem, so the caller must
// press "y" or "n" itself.
void solve_with_stored_commands(Session& session, const equations_expected::Equation& problem) {
    for (const auto& step : problem.steps) session.enter(step.command);
}

TEST(EquationsMenu, KeysOutsideOneToFourAreIgnored) {
    Session session;
    // Tries a digit on each side of the range, a letter, Enter and a blank. They stay in the
    // script, so the later "1" is typed after all of them.
    session.press("7x0{Enter} ").look();
    EXPECT_EQ(session.text(5), Row().put(27, "ENTER YOUR SELECTION (1-4) ").text()) << "no echo yet";
    // The prompt starts at column 27 and is 27 characters long, so the waiting cursor stands at 27
    // + 27 = 54.
    EXPECT_EQ(session.cursor(), std::make_pair(5, 54));
    session.press("1").look();
    EXPECT_EQ(session.text(5, 54, 3), " 1 ");
    EXPECT_TRUE(session.coloured(5, 54, 3, {1, 0}));
}

TEST(EquationsMenu, ExitRestoresThePaletteAndLeavesTheScreenCleared) {
    Session session;
    session.press("4").look("{wait 2}");
    // Elsewhere a look stops while the program waits for a key; here the program must have ended
    // by itself.
    EXPECT_EQ(session.reason(), console::ProgramEnd::Reason::Finished);
    EXPECT_EQ(session.screen().palette, console::kDefaultPalette);
    EXPECT_EQ(session.screen().foreground, 7);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(session.text(row), kBlank);
}

// One section with a command screen: the menu digit that opens it, and the text after the "C" on
// row 8, the one command whose wording differs between the two sections.
struct CommandScreenCase {
    int selection;
    const char* combine;
};

class CommandScreen : public testing::TestWithParam<CommandScreenCase> {};

TEST_P(CommandScreen, ListsTheEightCommandsAboveTheProblem) {
    Session session;
    // For the literal section choose() also presses the key that closes the exponent help, so both
    // cases arrive at the same screen.
    choose(session, GetParam().selection).look("{wait 2}");
    const std::string frame(75, kDouble);
    EXPECT_EQ(session.text(2), Row().put(2, "\xC9" + frame + "\xBB").text());
    // Later pieces overwrite earlier ones. The 74-character heading covers columns 4 to 77 of the
    // fill, which leaves a single block showing at column 3; that cell is checked for its own
    // colours below.
    EXPECT_EQ(session.text(3),
              Row()
                  .put(2, "\xBA" + blocks(75) + "\xBA")
                  .put(4, "USE THE FOLLOWING COMMANDS IN THE PROPER ORDER TO SOLVE THE GIVEN EQUATION")
                  .text());
    EXPECT_EQ(session.text(4), Row().put(2, "\xC8" + frame + "\xBC").text());
    EXPECT_EQ(session.text(5), kBlank);
    EXPECT_EQ(session.text(6),
              Row().put(6, "X? = MULTIPLY BOTH SIDES BY ?").put(48, "/? = DIVIDE BOTH SIDES BY ?").text());
    EXPECT_EQ(session.text(7),
              Row().put(6, "+? = ADD ? TO BOTH SIDES").put(48, "-? = SUBTRACT ? FROM BOTH SIDES").text());
    EXPECT_EQ(
        session.text(8),
        Row().put(7, std::string("C") + GetParam().combine).put(49, "E = EXPAND ALL PARENTHESES").text());
    EXPECT_EQ(session.text(9),
              Row().put(7, "R = TAKE SQUARE ROOT OF BOTH SIDES").put(49, "S = SQUARE BOTH SIDES").text());

    EXPECT_TRUE(session.coloured(2, 2, 77, {8, 1}));
    EXPECT_TRUE(session.coloured(3, 4, 74, {2, 1}));
    EXPECT_TRUE(session.coloured(3, 3, 1, {1, 1})) << "fill block";
    // The command itself and its explanation differ in colour. "X?" takes columns 6 and 7, and the
    // 27 characters from column 8 on are the explanation; on row 9 the command is the single
    // letter "S".
    EXPECT_TRUE(session.coloured(6, 6, 2, {1, 0}));
    EXPECT_TRUE(session.coloured(6, 8, 27, {14, 0}));
    EXPECT_TRUE(session.coloured(9, 49, 1, {1, 0}));
    EXPECT_TRUE(session.coloured(9, 50, 20, {14, 0}));
    EXPECT_EQ(session.text(11, 25, 1), "\xBA") << "the problem follows at once";
}

INSTANTIATE_TEST_SUITE_P(Sections, CommandScreen,
                         testing::Values(CommandScreenCase{1, " = COMBINE LIKE TERMS"},
                                         CommandScreenCase{2, " = COMBINE UNKNOWN TERMS"}),
                         [](const testing::TestParamInfo<CommandScreenCase>& named) {
                             // Names the cases instead of numbering them. The names become part of
                             // the test names, so they must differ and may hold only letters and
                             // digits.
                             return std::string(named.param.selection == 1 ? "Number" : "Literal");
                         });

TEST(EquationsMenu, ExponentHelpComesBeforeTheLiteralAndWordSections) {
    for (const int selection : {2, 3}) {
        SCOPED_TRACE(selection);
        Session session;
        // Presses the digit directly, because choose() would also close the help screen that is to
        // be read here.
        session.press(std::to_string(selection)).look("{wait 2}");
        EXPECT_EQ(session.text(2),
                  Row()
                      .put(3, "WHEN TYPING IN UNKNOWNS RAISED TO A POWER, ENTER BASE FOLLOWED BY EXPONENT")
                      .text());
        EXPECT_EQ(session.text(4, 33, 14), std::string("X") + equations_testing::kSquared + "  BECOMES X2");
        EXPECT_EQ(session.text(6, 30, 25), "PRESS ANY KEY TO CONTINUE");
        EXPECT_TRUE(session.coloured(6, 30, 25, {3, 0}));
        // A letter rather than Enter, to show that the screen does not insist on Enter. The next
        // look must then show the section's own heading.
        session.press("q").look();
        if (selection == 2) {
            EXPECT_EQ(session.text(3, 4, 17), "USE THE FOLLOWING");
        } else {
            EXPECT_EQ(session.text(2, 15, 7), "EXPRESS");
        }
        EXPECT_EQ(session.text(6, 30, 25).find("PRESS ANY KEY"), std::string::npos);
    }
    // No second key is pressed, so a help screen in this section would still be standing and hide
    // the command list.
    Session number;
    number.press("1").look("{wait 2}");
    EXPECT_EQ(number.text(3, 4, 3), "USE") << "the number section has no help screen";
}

// A key pressed while a message shows ends its second and is the first
// character of the next entry.
TEST(EquationsMessages, KeyDuringTheMessageStartsTheNextEntry) {
    // The same deck serves the number and the word section, so deck[0] names the first problem in
    // both.
    const std::vector<int>& deck = noon_deal(1);
    {
        const auto& problem = number_equation(deck[0]);
        Session session;
        // The empty line is a wrong entry and brings up the message. No wait follows it, so the
        // first character of the right command arrives while the message still shows; losing that
        // character would make the command wrong.
        choose(session, 1).enter("").enter(problem.steps[0].command).look();
        const std::string& result = problem.steps[0].result;
        EXPECT_NE(session.text(16).find(result), std::string::npos);
        EXPECT_EQ(session.text(17, 23, 9), "STEP 2 ) ") << "the message row is the next step's row";
        EXPECT_EQ(session.cursor(), std::make_pair(17, 33));
    }
    {
        const auto& problem = word_problem(deck[0]);
        Session session;
        // A lone "?" is the wrong entry here. The stored answer can only be accepted if its first
        // character survives ending the message.
        choose(session, 3).enter("?").enter(problem.answer).look();
        EXPECT_EQ(session.text(12, 40, static_cast<int>(problem.answer.size())), problem.answer);
        EXPECT_EQ(session.text(14), kBlank);
        // The cursor stands behind the "another problem" question, which fills columns 30 to 52 of
        // row 23, so the answer was accepted.
        EXPECT_EQ(session.cursor(), std::make_pair(23, 53));
    }
}

// Line input drops blanks around the typed line; blanks inside stay and
// make the command wrong.
TEST(EquationsMessages, BlanksAroundACommandAreDroppedBlanksInsideAreNot) {
    const auto& problem = number_equation(noon_deal(1)[0]);
    const std::string& command = problem.steps[0].command;
    Session session;
    choose(session, 1).enter("  " + command + "  ").look();
    EXPECT_EQ(session.text(17, 23, 9), "STEP 2 ) ");
    // Puts a blank before the command and one after its first character, so "+8" would be typed as
    // " + 8" and read as "+ 8". The second command must have at least two characters: a single
    // letter would only get blanks around it and be accepted.
    session.enter(" " + problem.steps[1].command.substr(0, 1) + " " + problem.steps[1].command.substr(1))
        .look();
    EXPECT_EQ(session.text(18, 30, 20), "INCORRECT, TRY AGAIN");
}

TEST(EquationsMenu, NReturnsToTheMenuWhichReshufflesAndRestartsEverySection) {
    const std::vector<int>& first = noon_deal(1);
    const std::vector<int>& second = noon_deal(2);
    const std::vector<int>& third = noon_deal(3);
    // The first visit uses up first[0] and first[1]. Without a new shuffle the next visit would
    // show first[2], so the test proves nothing if second[0] is the same problem. The next check
    // does the same for the second visit, which uses only second[0].
    ASSERT_NE(second[0], first[2]) << "the test needs a new problem at entry 1";
    ASSERT_NE(third[0], second[1]);

    Session session;
    choose(session, 1);
    solve_with_stored_commands(session, number_equation(first[0]));
    session.press("y");
    solve_with_stored_commands(session, number_equation(first[1]));
    // In a key script a small letter is the key without Shift.
    session.press("n");  // "N" with Caps Lock on
    expect_menu(session);

    choose(session, 1).look("{wait 2}");
    EXPECT_NE(session.text(11).find(number_equation(second[0]).statement), std::string::npos);
    solve_with_stored_commands(session, number_equation(second[0]));
    session.press("n");
    expect_menu(session);

    choose(session, 3).look();
    // The word section is opened for the first time, yet it starts at the top of the third deal:
    // each return to the menu shuffles once, whichever section was left.
    EXPECT_EQ(session.text(5, 3, static_cast<int>(word_problem(third[0]).line1.size())),
              word_problem(third[0]).line1);
    session.enter(word_problem(third[0]).answer).press("n");
    expect_menu(session);

    // Three returns to the menu have been made, so this visit uses the fourth deal.
    choose(session, 2).look("{wait 2}");
    EXPECT_NE(session.text(11).find(literal_equation(noon_deal(4)[0]).statement), std::string::npos);
}

}  // namespace
