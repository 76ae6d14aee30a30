// The conversions drill through the replay tool, as outside checks see it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/replay_runner.h"

namespace {

// Standard output of replay with the given (shell-quoted) arguments.
std::vector<std::string> replay_lines(const std::string& arguments) {
    return testing_support::split_lines(testing_support::run_replay("conversions " + arguments).out);
}

TEST(ConversionsReplay, FirstProblemWaitsForTheEntry) {
    const auto text = replay_lines("--keys k --text -");
    ASSERT_EQ(text.size(), 43u);
    EXPECT_NE(text[26].find("ANSWER = "), std::string::npos);
    EXPECT_NE(text[38].find("UNKNOWN ? = "), std::string::npos);

    const auto attrs = replay_lines("--keys k --attrs -");
    ASSERT_EQ(attrs.size(), 43u);
    EXPECT_EQ(attrs[38].substr(22 * 3, 3), "0e0") << "prompt in yellow on black";
    EXPECT_EQ(attrs[0].substr(0, 3), "012") << "outside the panels: blue on green";
}

TEST(ConversionsReplay, LowerCaseYEndsTheProgram) {
    const auto first = replay_lines("--keys k --text -");
    ASSERT_EQ(first.size(), 43u);
    // Problem 8 comes first with the scripted clock's seed; "2.12 QTS" is its entry.
    ASSERT_NE(first[17].find("A GALLON OF WATER"), std::string::npos);
    const auto state = replay_lines("--keys 'k2.12 QTS{Enter}y' --state -");
    EXPECT_NE(std::find(state.begin(), state.end(), "ended yes"), state.end());
    EXPECT_NE(std::find(state.begin(), state.end(), "caps-lock off"), state.end());
}

}  // namespace
