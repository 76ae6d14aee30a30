// The conversions drill end to end on the scripted host: its screens cell by
// cell, the answer check, the four attempts, the deck and the "Y" question.
#include "conversions/conversions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "console/random.h"
#include "tests/console_fixture.h"
#include "tests/conversions_expected.h"
#include "tests/param_names.h"

namespace {

namespace expected = conversions_expected;
using console::ProgramEnd;
using testing_support::ScriptedConsole;

constexpr double kStartClock = 12 * 3600;  // the scripted host's time of day

struct Session {
    explicit Session(const std::string& keys) : run(keys) {
        reason = console::run_program(run.console, conversions::run_conversions);
    }
    std::string differences(expected::ExpectedScreen want) {
        return expected::differences(run.screen(), want);
    }
    std::string row(int row, int first, int last) const { return run.row_text(row, first, last); }

    ScriptedConsole run;
    ProgramEnd::Reason reason;
};

// The problem numbers in the order they are dealt, round after round, from a
// generator seeded once with the clock at start.
std::vector<int> deal_order(int rounds, double seedClock = kStartClock) {
    console::RandomGenerator random;
    random.seed(seedClock);
    console::Deck deck(10);
    std::vector<int> order;
    for (int round = 0; round < rounds; ++round) {
        console::shuffle_deck(deck, random);
        order.insert(order.end(), deck.entries().begin(), deck.entries().end());
    }
    return order;
}

std::string answer(int number) { return std::string(expected::problem(number).entry) + "{Enter}"; }

// The keys that get past the introduction and answer, right and with "Y",
// every problem dealt before problem `number` in the first round.
std::string keys_to(int number) {
    std::string keys = "k";
    for (int dealt : deal_order(1)) {
        if (dealt == number) return keys;
        keys += answer(dealt) + "Y";
    }
    ADD_FAILURE() << "problem " << number << " is not in the deck";
    return keys;
}

TEST(ConversionsScreens, IntroductionWaitsForAKeyOnTheTallScreen) {
    Session s("");
    EXPECT_EQ(s.reason, ProgramEnd::Reason::ScriptDone);
    EXPECT_EQ(s.differences(expected::introduction(1)), "");
    EXPECT_EQ(s.run.screen().kind, console::ScreenKind::Text);
    EXPECT_FALSE(s.run.console.caps_lock());
}

class ConversionsProblemScreens : public testing::TestWithParam<int> {};

TEST_P(ConversionsProblemScreens, AskedThenSettled) {
    const expected::Problem& p = expected::problem(GetParam());
    const std::string before = keys_to(p.number);

    Session asked(before);
    EXPECT_EQ(asked.reason, ProgramEnd::Reason::ScriptDone);
    EXPECT_EQ(asked.differences(expected::problem_asked(p)), "");
    EXPECT_EQ(asked.run.cursor(), std::make_pair(39, 35));

    Session settled(before + answer(p.number));
    EXPECT_EQ(settled.reason, ProgramEnd::Reason::ScriptDone);
    EXPECT_EQ(settled.differences(expected::problem_answered(p)), "");
}

INSTANTIATE_TEST_SUITE_P(EveryProblem, ConversionsProblemScreens, testing::Range(1, 11),
                         [](const testing::TestParamInfo<int>& named) {
                             return "Problem" + std::to_string(named.param);
                         });

// Problem 1 expects exactly "12 IN"; the line input drops outer blanks.
struct Entry {
    const char* typed;
    bool right;
};

class ConversionsFirstProblemEntry : public testing::TestWithParam<Entry> {};

TEST_P(ConversionsFirstProblemEntry, JudgedAsExactText) {
    const Entry entry = GetParam();
    Session s(keys_to(1) + entry.typed + "{Enter}");
    const std::string typed = entry.typed;
    if (entry.right) {
        EXPECT_EQ(s.row(39, 35, 34 + static_cast<int>(typed.size())), typed);
        EXPECT_EQ(s.row(39, 50, 56), "CORRECT");
        EXPECT_EQ(s.row(26, 43, 47), "12 IN");
        EXPECT_EQ(s.row(33, 30, 50), "ANOTHER PROBLEM (Y/N)");
    } else {
        // The message from column 43 covers the end of a long entry.
        std::string shown = typed.substr(0, 8);
        shown.resize(8, ' ');
        EXPECT_EQ(s.row(39, 35, 61), shown + "INCORRECT,TRY AGAIN");
        EXPECT_EQ(s.row(26, 45, 45), "?");
        EXPECT_EQ(s.row(33, 30, 50), std::string(21, static_cast<char>(219)));
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, ConversionsFirstProblemEntry,
                         testing::Values(Entry{"12 IN", true}, Entry{"   12 IN", true},
                                         Entry{"12 IN   ", true}, Entry{" 12 IN ", true},
                                         Entry{"12 in", false}, Entry{"12IN", false}, Entry{"12  IN", false},
                                         Entry{"12.0 IN", false}, Entry{"12 INCHES", false}),
                         [](const testing::TestParamInfo<Entry>& named) {
                             return testing_support::name_part(named.param.typed) +
                                    (named.param.right ? "_Right" : "_Wrong");
                         });

// Blanks over the entry and its message, in the entry's yellow.
void erase_entry(expected::ExpectedScreen& screen) { screen.text(39, 35, std::string(30, ' '), 14, 0); }

TEST(ConversionsAttempts, WrongEntryIsErasedAfterThePause) {
    Session s(keys_to(1) + "12 in{Enter}{wait 2}");
    EXPECT_EQ(s.reason, ProgramEnd::Reason::ScriptDone);
    expected::ExpectedScreen want = expected::problem_asked(expected::problem(1));
    erase_entry(want);
    EXPECT_EQ(s.differences(want), "");
}

TEST(ConversionsAttempts, FourthWrongEntryShowsTheExpectedEntryOverIt) {
    const expected::Problem& p = expected::problem(1);
    Session s(keys_to(1) + "12 in{Enter}12IN{Enter}12  IN{Enter}120 INCHES{Enter}");
    expected::ExpectedScreen want = expected::problem_asked(p);
    erase_entry(want);
    want.text(39, 35, "12 INNCHES", 14, 0);  // "12 IN" over "120 INCHES"
    expected::settle(want, p);
    EXPECT_EQ(s.differences(want), "");
}

TEST(ConversionsAttempts, RightOnTheFourthEntryIsCorrect) {
    Session s(keys_to(1) + "1{Enter}2{Enter}3{Enter}12 IN{Enter}");
    expected::ExpectedScreen want = expected::problem_asked(expected::problem(1));
    erase_entry(want);
    expected::answer_right(want, expected::problem(1));
    EXPECT_EQ(s.differences(want), "");
}

TEST(ConversionsAttempts, KeyDuringThePauseStartsTheNextEntry) {
    Session s(keys_to(1) + "12 in{Enter}{wait 0.5}12 IN{Enter}");
    EXPECT_EQ(s.row(39, 35, 39), "12 IN");
    EXPECT_EQ(s.row(39, 50, 56), "CORRECT");
}

TEST(ConversionsAttempts, EveryProblemHasFourAttemptsAfresh) {
    const std::vector<int> order = deal_order(1);
    const std::string wrong = "0 M{Enter}";
    Session s("k" + wrong + wrong + wrong + wrong + "Y" + wrong + wrong + wrong + answer(order[1]));
    const expected::Problem& second = expected::problem(order[1]);
    expected::ExpectedScreen want = expected::problem_asked(second);
    erase_entry(want);
    expected::answer_right(want, second);
    EXPECT_EQ(s.differences(want), "");
}

struct Continuation {
    const char* key;
    bool goesOn;
};

class ConversionsQuestion : public testing::TestWithParam<Continuation> {};

TEST_P(ConversionsQuestion, OnlyCapitalYGoesOn) {
    const Continuation c = GetParam();
    const std::vector<int> order = deal_order(1);
    Session s("k" + answer(order[0]) + c.key);
    if (c.goesOn) {
        EXPECT_EQ(s.reason, ProgramEnd::Reason::ScriptDone);
        EXPECT_EQ(s.differences(expected::problem_asked(expected::problem(order[1]))), "");
    } else {
        EXPECT_EQ(s.reason, ProgramEnd::Reason::Finished);
        EXPECT_EQ(s.differences(expected::problem_answered(expected::problem(order[0]))), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, ConversionsQuestion,
                         testing::Values(Continuation{"Y", true}, Continuation{"y", false},
                                         Continuation{"N", false}, Continuation{"{Enter}", false},
                                         Continuation{"{Left}", false}, Continuation{"{F1}", false}),
                         [](const testing::TestParamInfo<Continuation>& named) {
                             return testing_support::name_part(named.param.key);
                         });

// Where the drill waits, and where "*Break*" then appears.
struct BreakCase {
    const char* name;
    std::string keys;
    int row;
    int column;
};

class ConversionsBreak : public testing::TestWithParam<BreakCase> {};

TEST_P(ConversionsBreak, CtrlCEndsTheDrillWithBreak) {
    const BreakCase& c = GetParam();
    Session s(c.keys + "{Ctrl+C}");
    EXPECT_EQ(s.reason, ProgramEnd::Reason::Break);
    EXPECT_EQ(s.row(c.row, c.column, c.column + 6), "*Break*");
}

INSTANTIATE_TEST_SUITE_P(Waits, ConversionsBreak,
                         testing::Values(BreakCase{"Introduction", "", 40, 1},
                                         BreakCase{"EmptyEntry", "k", 39, 35},
                                         BreakCase{"WhileTyping", "k12", 39, 37},
                                         // Ctrl+C ends the pause and the program at once, below the message.
                                         BreakCase{"DuringTheMessage", "k0{Enter}{wait 0.5}", 40, 1},
                                         BreakCase{"AtTheQuestion", "k" + answer(deal_order(1)[0]), 34, 1}),
                         [](const testing::TestParamInfo<BreakCase>& named) {
                             return std::string(named.param.name);
                         });

// 300 characters: the line keeps 255 of them, from column 35 of row 39 to
// column 49 of row 42, and the line end after them scrolls the screen up one
// row. The entry is one wrong attempt and the drill goes on.
TEST(ConversionsEdgeKeys, OverlongEntryIsCutAt255AndJudgedWrong) {
    const expected::Problem& first = expected::problem(deal_order(1)[0]);
    Session s("k" + std::string(300, '9') + "{Enter}{wait 3}" + answer(first.number));
    EXPECT_EQ(s.reason, ProgramEnd::Reason::ScriptDone);
    EXPECT_EQ(s.row(41, 1, 50), std::string(49, '9') + " ");
    EXPECT_EQ(s.row(40, 1, 80), std::string(80, '9'));
    EXPECT_EQ(s.row(39, 35, 34 + static_cast<int>(std::string(first.entry).size())), first.entry);
    EXPECT_EQ(s.row(39, 50, 56), "CORRECT");
}

// Function keys, Page Up, cursor Up and Alt combinations change nothing in
// the entry.
TEST(ConversionsEdgeKeys, KeysWithoutACharacterLeaveTheEntryAlone) {
    const expected::Problem& first = expected::problem(deal_order(1)[0]);
    Session s("k{F1}{F12}{PageUp}{Up}{Alt+X}" + answer(first.number));
    EXPECT_EQ(s.differences(expected::problem_answered(first)), "");
}

// Ten problems, each once; the introduction again (title on green); then the
// next round from the same generator. Waits before the introduction keys
// move the clock, so seeding again anywhere would change the order.
TEST(ConversionsRounds, TenProblemsThenIntroductionThenANewShuffle) {
    const std::vector<int> order = deal_order(2);
    std::string keys = "{wait 3}k";
    std::set<int> seen;
    for (int position = 0; position < 10; ++position) {
        Session s(keys);
        const std::string statement = s.row(18, 7, 80);
        const auto& all = expected::problems();
        const auto shown = std::find_if(all.begin(), all.end(), [&](const expected::Problem& p) {
            return statement.compare(0, std::string(p.line1).size(), expected::cp437(p.line1)) == 0;
        });
        ASSERT_NE(shown, all.end()) << "nothing known at position " << position + 1;
        EXPECT_EQ(shown->number, order[position]);
        seen.insert(shown->number);
        keys += answer(order[position]) + "Y";
    }
    EXPECT_EQ(seen.size(), 10u);

    Session again(keys);
    EXPECT_EQ(again.reason, ProgramEnd::Reason::ScriptDone);
    EXPECT_EQ(again.differences(expected::introduction(2)), "");

    Session eleventh(keys + "{wait 7}k");
    EXPECT_EQ(eleventh.differences(expected::problem_asked(expected::problem(order[10]))), "");
    EXPECT_FALSE(eleventh.run.console.caps_lock());
}

}  // namespace
