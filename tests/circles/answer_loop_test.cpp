// The answer loop: typed numbers judged as single-precision values, the
// failure messages with their pauses and erasing, keys typed ahead during a
// pause, and entries the line input refuses.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "tests/circles/routes.h"
#include "tests/param_names.h"

namespace {

using namespace circles_testing;
using circles_reference::pixel_differences;

// ---------------------------------------------------------------------------
// Judging.

struct EntryCase {
    Section section;
    int problem;
    const char* typed;
    bool right;
};

void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << "section " << static_cast<int>(c.section) << " problem " << c.problem << " typed \"" << c.typed
         << "\"";
}

class CirclesEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(CirclesEntry, EqualAsSinglePrecisionValues) {
    const EntryCase& c = GetParam();
    const Layout& l = layout(c.section);
    Session session(route_to(c.section, c.problem).keys + c.typed + "{Enter}");
    if (c.right) {
        EXPECT_EQ(session.cells(l.continuationRow, 30, 21), "ANOTHER PROBLEM (Y/N)");
        // Caps Lock shows letters in capitals.
        std::string shown = c.typed;
        for (char& ch : shown) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(session.cells(l.promptRow, l.inputColumn, shown.size()), shown);
    } else {
        // The session stops inside the pause after the first failure.
        EXPECT_EQ(session.row(l.messageRow), at_column(30, "INCORRECT , TRY AGAIN"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CirclesEntry,
    ::testing::Values(
        EntryCase{Section::ArcLength, 2, "10.44", true}, EntryCase{Section::ArcLength, 2, "10.440", true},
        EntryCase{Section::ArcLength, 2, "10.4", false}, EntryCase{Section::ArcLength, 2, "10.45", false},
        EntryCase{Section::ArcLength, 2, "10.441", false}, EntryCase{Section::Circumference, 9, "3.14", true},
        EntryCase{Section::Circumference, 9, "3.1416", false},  // pi of the header
        EntryCase{Section::Circumference, 1, "3.50", true},
        EntryCase{Section::Circumference, 1, "35e-1", true},
        EntryCase{Section::Circumference, 1, "3.6", false}, EntryCase{Section::Circumference, 6, ".5", true},
        EntryCase{Section::Circumference, 6, "0.5", true}, EntryCase{Section::Circumference, 6, "+.50", true},
        EntryCase{Section::Propositions, 1, "5.0", true}, EntryCase{Section::Propositions, 1, "-5", false},
        EntryCase{Section::Propositions, 1, "", false},  // an empty line reads as 0
        EntryCase{Section::ArcLength, 8, "8e3", true}, EntryCase{Section::ArcLength, 8, "7999.99", false},
        // Other notations the line input reads, and decimals that round to
        // the same single-precision value as the answer.
        EntryCase{Section::Circumference, 8, "&h10", true},
        EntryCase{Section::Circumference, 8, "&o20", true}, EntryCase{Section::Circumference, 8, "1 6", true},
        EntryCase{Section::Circumference, 8, "16!", true},
        EntryCase{Section::Circumference, 8, "16.0000001", true},
        EntryCase{Section::ArcLength, 2, "10.44000005", true},
        EntryCase{Section::ArcLength, 2, "10.4400001", false}),
    [](const ::testing::TestParamInfo<EntryCase>& named) {
        const EntryCase& c = named.param;
        return section_name(c.section) + std::to_string(c.problem) + "_" +
               testing_support::name_part(c.typed) + (c.right ? "_Right" : "_Wrong");
    });

// ---------------------------------------------------------------------------
// Failures.

class CirclesFailures : public ::testing::TestWithParam<Section> {
protected:
    Section section() const { return GetParam(); }
    const Layout& where() const { return layout(GetParam()); }
    int problem() const { return first_order().front(); }
    std::string route() const { return route_to(section(), problem()).keys; }
};

TEST_P(CirclesFailures, MessagesStandInGreenDuringTheirPause) {
    struct Step {
        std::string keys;
        std::string entry;  // the entry on the screen
        int column;
        std::string message;
    };
    for (const Step& step : {Step{"0{Enter}", "0", 30, "INCORRECT , TRY AGAIN"},
                             Step{"0{Enter}1{Enter}", "1", 30, "INCORRECT , TRY AGAIN"},
                             Step{"0{Enter}1{Enter}2{Enter}", "2", 35, "INCORRECT"}}) {
        // The session stops inside the pause: the entry is still there.
        Session session(route() + step.keys);
        EXPECT_EQ(session.row(where().messageRow), at_column(step.column, step.message)) << step.keys;
        EXPECT_EQ(session.cells(where().promptRow, where().inputColumn, 2), step.entry + " ") << step.keys;

        Picture want = section_screen(section(), {problem()}, Stage::Prompted);
        want.text(where().promptRow, where().inputColumn, step.entry, 14);
        want.text(where().messageRow, step.column, step.message, 10);
        EXPECT_EQ(pixel_differences(session.screen(), want.screen()), "") << step.keys;
    }
}

TEST_P(CirclesFailures, PauseOverErasesTheEntryAndTheMessage) {
    for (const std::string& keys :
         {std::string("0{Enter}{wait 2}"), std::string("0{Enter}1{Enter}{wait 2}")}) {
        Session session(route() + keys);
        EXPECT_EQ(session.row(where().messageRow), "") << keys;
        EXPECT_EQ(session.row(where().promptRow), at_column(where().promptColumn, "TYPE IN ?, PRESS ENTER"))
            << keys;
        EXPECT_EQ(session.scripted.cursor(), std::make_pair(where().promptRow, where().inputColumn)) << keys;
        EXPECT_EQ(pixel_differences(session.screen(),
                                    section_screen(section(), {problem()}, Stage::Prompted).screen()),
                  "")
            << keys;
    }
}

TEST_P(CirclesFailures, ElevenBlanksEraseTheEntry) {
    // An entry of twelve characters keeps its last one after the erase.
    Session session(route() + "000000000001{Enter}{wait 2}");
    EXPECT_EQ(session.cells(where().promptRow, where().inputColumn, 12), std::string(11, ' ') + "1");
}

TEST_P(CirclesFailures, KeyDuringAPauseBeginsTheNextEntry) {
    // The first key of the right answer ends the pause and stays queued.
    const std::string answer = expected_problem(section(), problem()).answer;
    Session session(route() + "0{Enter}" + right_answer(section(), problem()));
    EXPECT_EQ(
        pixel_differences(session.screen(), section_screen(section(), {problem()}, Stage::Right).screen()),
        "");
    EXPECT_EQ(session.cells(where().promptRow, where().inputColumn, answer.size()), answer);
}

TEST_P(CirclesFailures, RightOnTheThirdAttempt) {
    Session session(route() + "0{Enter}0{Enter}" + right_answer(section(), problem()));
    EXPECT_EQ(
        pixel_differences(session.screen(), section_screen(section(), {problem()}, Stage::Right).screen()),
        "");
}

TEST_P(CirclesFailures, KeyDuringTheLastPauseIsTheContinuationKey) {
    // "Y" ends the third pause; the answer is revealed and the key then
    // goes on to the next problem.
    const std::vector<int> order = first_order();
    Session session(route() + "0{Enter}0{Enter}0{Enter}y");
    EXPECT_EQ(pixel_differences(session.screen(),
                                section_screen(section(), {order[0], order[1]}, Stage::Prompted).screen()),
              "");
}

INSTANTIATE_TEST_SUITE_P(EachSection, CirclesFailures,
                         ::testing::Values(Section::Propositions, Section::Circumference, Section::ArcLength),
                         [](const ::testing::TestParamInfo<Section>& named) {
                             return std::string(section_name(named.param));
                         });

TEST(CirclesRefusedEntry, IsAskedForAgainAndCountsAsNoAttempt) {
    // The arc length prompt is on row 20: the refused line leaves row 21
    // empty, "Redo from start" on row 22 and the new entry on row 23.
    const int problem = first_order().front();
    Session session(route_to(Section::ArcLength, problem).keys + "ABC{Enter}" +
                    right_answer(Section::ArcLength, problem));
    EXPECT_EQ(session.row(21), "");
    EXPECT_EQ(session.row(22), "Redo from start");
    const std::string answer = expected_problem(Section::ArcLength, problem).answer;
    EXPECT_EQ(session.cells(23, 1, answer.size() + 1), answer + " ");
    EXPECT_EQ(session.cells(23, 30, 21), "ANOTHER PROBLEM (Y/N)");
}

}  // namespace
