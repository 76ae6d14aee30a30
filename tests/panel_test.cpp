/*
 * Draws panels through the scripted console, then checks the characters and colours of single
 * cells, the colours left current and the final cursor position. The calls give top row, left
 * column, bottom row, right column, fill attribute and an optional frame attribute.
 */
#include <gtest/gtest.h>

#include "console_fixture.h"

using testing_support::ScriptedConsole;

namespace {
const char kH = static_cast<char>(205), kV = static_cast<char>(186), kB = static_cast<char>(219);
}

TEST(Panel, FrameAndSolidInside) {
    ScriptedConsole s;
    s.console.draw_panel(10, 25, 12, 55, 1, 8);
    // Columns 25 to 55 are 31 cells, so 29 remain between the two corners.
    EXPECT_EQ(s.row_text(10, 25, 55), static_cast<char>(201) + std::string(29, kH) + static_cast<char>(187));
    EXPECT_EQ(s.row_text(11, 25, 55), kV + std::string(29, kB) + kV);
    EXPECT_EQ(s.row_text(12, 25, 55), static_cast<char>(200) + std::string(29, kH) + static_cast<char>(188));
    EXPECT_EQ(s.screen().cell(10, 25).foreground, 8);
    EXPECT_EQ(s.screen().cell(10, 25).background, 1);
    // Inside cells have the fill attribute as both foreground and background.
    EXPECT_EQ(s.screen().cell(11, 30).foreground, 1);
    EXPECT_EQ(s.screen().cell(11, 30).background, 1);
    EXPECT_EQ(s.screen().foreground, 1) << "left at the fill attribute";
    EXPECT_EQ(s.screen().background, 1);
    // The last inside row is 11, so its line end puts the cursor at row 12, column 1, on the
    // bottom frame row.
    EXPECT_EQ(s.cursor(), std::make_pair(12, 1)) << "after the last inside row's line end";
}

TEST(Panel, ReachingColumn80DoesNotScroll) {
    ScriptedConsole s;
    s.console.locate(1, 1);
    s.console.print_text("top");
    s.console.draw_panel(2, 2, 4, 80, 1, 8);
    // A scroll would have moved row 1 off the screen.
    EXPECT_EQ(s.row_trimmed(1), "top");
    EXPECT_EQ(s.screen().cell(2, 80).character, 187);
    EXPECT_EQ(s.screen().cell(4, 80).character, 188);
    EXPECT_EQ(s.screen().cell(3, 80).character, 186);
}

TEST(Panel, WithoutFrameAttributeTheFrameTakesTheCallersColours) {
    // Two backgrounds, both different from fill 4, show that the caller's own is kept; the inside
    // gets its colour from the foreground of character 219.
    for (const int background : {2, 1}) {
        ScriptedConsole s;
        s.console.set_color(14, background);
        s.console.draw_panel(5, 5, 8, 20, 4, std::nullopt);
        EXPECT_EQ(s.screen().cell(5, 5).foreground, 14);
        EXPECT_EQ(s.screen().cell(5, 5).background, background);
        EXPECT_EQ(s.screen().cell(6, 6).character, 219);
        EXPECT_EQ(s.screen().cell(6, 6).foreground, 4);
        EXPECT_EQ(s.screen().background, background);
    }
}
