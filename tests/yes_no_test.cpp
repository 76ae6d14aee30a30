// The yes/no question after a problem: only a capital N says no.
#include "console/yes_no.h"

#include <gtest/gtest.h>

#include <string>

#include "console_fixture.h"

namespace {

using testing_support::ScriptedConsole;

// The question fills columns 30 to 34, so the echoed key must land in column 35.
TEST(YesNo, OnlyACapitalNSaysNoAndTheKeyIsEchoedAfterTheQuestion) {
    struct Case {
        const char* script;
        bool goesOn;
        std::string echo;
    };
    const Case cases[] = {
        {"N", false, "N"}, {"n", true, "n"}, {"Y", true, "Y"},
        {"y", true, "y"},  {"7", true, "7"}, {" ", true, " "},
    };
    for (const Case& c : cases) {
        ScriptedConsole s(c.script);
        // Foreground 1 differs from the 12 passed below, so the check shows that the argument
        // wins, while background 4 must carry through to the echo.
        s.console.set_color(1, 4);
        EXPECT_EQ(console::ask_yes_no(s.console, 23, 30, 12, "ASK? "), c.goesOn) << c.script;
        EXPECT_EQ(s.row_text(23, 30, 35), "ASK? " + c.echo) << c.script;
        EXPECT_EQ(s.screen().cell(23, 30).foreground, 12) << c.script;
        EXPECT_EQ(s.screen().cell(23, 35).background, 4) << c.script;
        // Afterwards the cursor stands at the start of the row below the question.
        EXPECT_EQ(s.cursor(), std::make_pair(24, 1)) << c.script;
    }
}

// The whole string has to match: "NO" begins with a capital N and still doesn't count, nor does an
// empty key.
TEST(YesNo, SaysNoTakesNothingButTheCapitalN) {
    EXPECT_TRUE(console::says_no("N"));
    for (const char* key : {"n", "Y", "", "NO", "\r"}) EXPECT_FALSE(console::says_no(key)) << key;
}

}  // namespace
