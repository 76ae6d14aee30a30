// Text at a place: the two print_at forms, centring and blank rows.
#include "console/text_at.h"

#include <gtest/gtest.h>

#include <string>

#include "console_fixture.h"

namespace {

using console::LineEnd;
using testing_support::ScriptedConsole;

TEST(CentredColumn, HalvesGoToTheEvenColumn) {
    struct Case {
        std::size_t length;
        int column;
    };
    const Case cases[] = {
        {0, 40}, {20, 30}, {80, 0},                    // even: no rounding
        {1, 40}, {3, 38},  {5, 38}, {7, 36}, {79, 0},  // odd: x.5 to the even neighbour
        {81, 0}, {83, -2},                             // wider than the row: the same rule below zero
    };
    for (const Case& c : cases) EXPECT_EQ(console::centred_column(c.length), c.column) << c.length;
}

TEST(PrintAt, ForegroundFormKeepsTheBackgroundAndLeavesItsAttributeSet) {
    ScriptedConsole s;
    s.console.set_color(7, 5);
    console::print_at(s.console, 3, 10, 14, "AB", LineEnd::No);
    EXPECT_EQ(s.row_text(3, 10, 11), "AB");
    EXPECT_EQ(s.screen().cell(3, 10).foreground, 14);
    EXPECT_EQ(s.screen().cell(3, 10).background, 5);
    EXPECT_EQ(s.cursor(), std::make_pair(3, 12));

    // The plain form writes in whatever is set: the 14 left by the call before.
    console::print_at(s.console, 4, 1, "C");
    EXPECT_EQ(s.screen().cell(4, 1).foreground, 14);
    EXPECT_EQ(s.cursor(), std::make_pair(5, 1)) << "a line end unless told otherwise";
}

TEST(PrintCentred, OddLengthsStandOnTheEvenColumn) {
    ScriptedConsole s;
    console::print_centred(s.console, 6, "ABC");  // (80 - 3) / 2 = 38.5
    EXPECT_EQ(s.row_trimmed(6), std::string(37, ' ') + "ABC");
    EXPECT_EQ(s.cursor(), std::make_pair(7, 1));
}

TEST(ClearRows, BlanksColumnsOneTo79InTheCurrentColoursAndKeepsColumn80) {
    ScriptedConsole s;
    for (int row = 1; row <= 6; ++row)
        console::print_at(s.console, row, 1, std::string(80, 'x'), LineEnd::No);
    s.console.set_color(2, 3);
    console::clear_rows(s.console, 3, 4);
    for (const int row : {3, 4}) {
        EXPECT_EQ(s.row_text(row), std::string(79, ' ') + "x") << row;
        EXPECT_EQ(s.screen().cell(row, 79).background, 3) << row;
    }
    for (const int row : {2, 5}) EXPECT_EQ(s.row_text(row), std::string(80, 'x')) << row;
    EXPECT_EQ(s.cursor(), std::make_pair(5, 1));
}

}  // namespace
