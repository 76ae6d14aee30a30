/*
 * Checks where printed text lands on the console's screen, which colours it takes, and when rows
 * wrap or scroll. Each test builds its own ScriptedConsole, so no cursor, colour or palette
 * setting carries over from one to the next. A test moves the cursor or sets colours, makes the
 * call under test, then compares rows, cells and the cursor, all counted from 1. The graphics
 * tests read pixels instead, counted from 0, in cells 8 wide and 14 high.
 */
#include <gtest/gtest.h>

#include "console_fixture.h"

using console::LineEnd;
using console::ScreenKind;
using testing_support::ScriptedConsole;

TEST(TextOutput, FitRuleMovesAnItemThatWouldRunPastColumn80) {
    ScriptedConsole s;
    const std::string twenty(20, 'A');
    // Twenty characters from column 70 would end at column 89, so the whole item moves down and
    // row 3 stays empty.
    s.console.locate(3, 70);
    s.console.print_text(twenty);
    EXPECT_EQ(s.row_trimmed(3), "");
    EXPECT_EQ(s.row_trimmed(4), twenty);
    EXPECT_EQ(s.cursor(), std::make_pair(4, 21));

    s.console.locate(6, 1);
    s.console.print_text(twenty);
    EXPECT_EQ(s.row_trimmed(6), twenty);
}

// An item longer than a row cannot be made to fit by moving it, so it is split: 80 of the 84
// characters fill row 1 and four go to row 2.
TEST(TextOutput, LongTextFromColumnOneWrapsOntoTheNextRow) {
    ScriptedConsole s;
    std::string text(80, 'x');
    text += "tail";
    s.console.print_text(text);
    EXPECT_EQ(s.row_text(1), std::string(80, 'x'));
    EXPECT_EQ(s.row_trimmed(2), "tail");
}

TEST(TextOutput, EightyCharactersLeaveAPendingWrapThatALineEndTakesOnce) {
    ScriptedConsole s;
    s.console.print_text(std::string(80, 'y'));
    // Column 81 means the row is full but the cursor has not moved down yet. The line end uses up
    // that wrap, giving row 2 and not row 3.
    EXPECT_EQ(s.cursor(), std::make_pair(1, 81));
    s.console.line_end();
    EXPECT_EQ(s.cursor(), std::make_pair(2, 1));
}

// With 25 rows only rows 1 to 24 scroll. A line end on row 25 scrolls them too, and brings the
// cursor back to row 24.
TEST(TextOutput, LineEndOnTheLastViewportRowOrTheLastRowScrollsAndKeepsTheLastRow) {
    for (const int startRow : {24, 25}) {
        ScriptedConsole s;
        for (int row = 1; row <= 25; ++row) {
            s.console.locate(row, 1);
            s.console.print_text("row " + std::to_string(row));
        }
        s.console.locate(startRow, 10);
        s.console.line_end();
        EXPECT_EQ(s.row_trimmed(1), "row 2") << startRow;
        EXPECT_EQ(s.row_trimmed(23), "row 24") << startRow;
        EXPECT_EQ(s.row_trimmed(24), "") << startRow;
        EXPECT_EQ(s.row_trimmed(25), "row 25") << startRow;
        EXPECT_EQ(s.cursor(), std::make_pair(24, 1)) << startRow;
    }
}

TEST(TextOutput, ScrollBlanksTakeTheCurrentColours) {
    ScriptedConsole s;
    s.console.set_color(2, 5);
    s.console.locate(24, 1);
    s.console.line_end();
    EXPECT_EQ(s.screen().cell(24, 40).background, 5);
    EXPECT_EQ(s.screen().cell(24, 40).foreground, 2);
}

TEST(TextOutput, TabToBehindTheCursorStartsANewRow) {
    ScriptedConsole s;
    s.console.locate(5, 25);
    s.console.tab_to(20);
    EXPECT_EQ(s.cursor(), std::make_pair(6, 20));
    s.console.tab_to(20);  // already there: nothing written
    EXPECT_EQ(s.cursor(), std::make_pair(6, 20));
    s.console.tab_to(30);
    EXPECT_EQ(s.cursor(), std::make_pair(6, 30));
}

TEST(TextOutput, PrintSpacesIgnoresTheFitRuleAndTakesCountModulo80) {
    ScriptedConsole s;
    s.console.locate(1, 79);
    // Blanks fill columns 79 and 80 and the third wraps to row 2. Under the fit rule all three
    // would have moved, leaving the cursor at column 4.
    s.console.print_spaces(3);
    EXPECT_EQ(s.cursor(), std::make_pair(2, 2));
    // 81 modulo 80 is 1, so the cursor advances one column; a negative count writes nothing.
    s.console.print_spaces(81);
    EXPECT_EQ(s.cursor(), std::make_pair(2, 3));
    s.console.print_spaces(-4);
    EXPECT_EQ(s.cursor(), std::make_pair(2, 3));
}

TEST(TextOutput, BackgroundIsTakenModulo8SoDarkGreyOnDarkGreyIsDarkGreyOnBlack) {
    ScriptedConsole s;
    s.console.set_color(8, 8);
    s.console.print_text("Q");
    EXPECT_EQ(s.screen().cell(1, 1).foreground, 8);
    EXPECT_EQ(s.screen().cell(1, 1).background, 0);
}

TEST(TextOutput, ClearScreenFillsWithTheCurrentBackgroundAndHomesTheCursor) {
    ScriptedConsole s;
    s.console.print_text("hello");
    s.console.set_color(3, 1);
    s.console.clear_screen();
    EXPECT_EQ(s.row_trimmed(1), "");
    // The far corner shows that clearing includes row 25, which scrolling leaves alone.
    EXPECT_EQ(s.screen().cell(25, 80).background, 1);
    EXPECT_EQ(s.cursor(), std::make_pair(1, 1));
}

TEST(TextOutput, SetTextSizeOnlyActsOnAChange) {
    ScriptedConsole s;
    // The changed palette entry and the printed word are the witnesses: both survive a request for
    // the current size, and both are reset by a real change.
    s.console.set_palette(0, 49);
    s.console.print_text("kept");
    s.console.set_text_size(80, 25);
    EXPECT_EQ(s.row_trimmed(1), "kept");
    EXPECT_EQ(s.screen().palette[0], 49);
    s.console.set_text_size(80, 43);
    EXPECT_EQ(s.screen().rows, 43);
    EXPECT_EQ(s.row_trimmed(1), "");
    EXPECT_EQ(s.screen().palette[0], 0);
    s.console.locate(42, 1);
    s.console.line_end();  // the 43-row viewport ends on row 42
    EXPECT_EQ(s.cursor(), std::make_pair(42, 1));
}

TEST(GraphicsText, CellsAreGlyphsInTheSurfaceAndBlanksEraseToAttributeZero) {
    ScriptedConsole s;
    s.console.set_screen_mode(ScreenKind::Graphics);
    auto& px = s.screen().pixels;
    std::fill(px.begin(), px.end(), 9);  // as if a figure covered everything
    s.console.locate(3, 1);
    s.console.print_text(std::string(79, ' '));
    // Row 3 covers y 28 to 41, and 79 columns of 8 pixels end at x 631. The checks at y 27 and 42
    // catch a cell drawn one line too high or too low.
    for (int y = 28; y < 42; ++y) {
        EXPECT_EQ(s.screen().pixel(0, y), 0);
        EXPECT_EQ(s.screen().pixel(631, y), 0);
        EXPECT_EQ(s.screen().pixel(632, y), 9) << "column 80 untouched";
    }
    EXPECT_EQ(s.screen().pixel(0, 27), 9);
    EXPECT_EQ(s.screen().pixel(0, 42), 9);

    s.console.set_color(14);
    s.console.locate(1, 1);
    s.console.print_text(std::string(1, static_cast<char>(219)));  // full block
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(s.screen().pixel(x, y), 14);
}

TEST(GraphicsText, ScrollingMovesPixelRowsAndBlanksTheViewportBottom) {
    ScriptedConsole s;
    s.console.set_screen_mode(ScreenKind::Graphics);
    // Row 2 starts at y 14, row 24 covers y 322 to 335 and row 25 starts at y 336. One scroll
    // lifts the first two marks by 14 lines, so 330 becomes 316.
    s.screen().pixels[14 * 640 + 5] = 7;   // in row 2
    s.screen().pixels[340 * 640 + 5] = 7;  // in the last row
    s.screen().pixels[330 * 640 + 5] = 7;  // in row 24
    s.console.locate(24, 1);
    s.console.line_end();
    EXPECT_EQ(s.screen().pixel(5, 0), 7);
    EXPECT_EQ(s.screen().pixel(5, 14), 0);
    EXPECT_EQ(s.screen().pixel(5, 330 - 14), 7);
    EXPECT_EQ(s.screen().pixel(5, 330), 0);
    EXPECT_EQ(s.screen().pixel(5, 340), 7) << "the last row never moves";
}

TEST(GraphicsText, PaletteAndColoursOfTheGraphicsScreen) {
    ScriptedConsole s;
    s.console.set_screen_mode(ScreenKind::Graphics);
    EXPECT_EQ(s.screen().foreground, 15);
    s.console.set_palette(0, 56);
    EXPECT_EQ(console::palette_rgb(s.screen().palette[0]), 0x555555u);
    s.console.set_color(12, 3);  // text on the graphics screen stands on attribute 0
    EXPECT_EQ(s.screen().background, 0);
    // After a line in colour 14, clearing puts the drawing colour back to the text foreground, 12,
    // and the pen at the middle of the 640 by 350 surface.
    s.console.draw_line(0, 0, 5, 5, 14);
    s.console.clear_screen();
    EXPECT_EQ(s.screen().drawingColour, 12);
    EXPECT_EQ(s.screen().pen.x, 320);
    EXPECT_EQ(s.screen().pen.y, 175);
}

// Bits 0 to 2 add 0xAA to blue, green and red, and bits 3 to 5 add 0x55 in the same order. So 20
// (16 + 4) has green 0x55 and red 0xAA, while 36 (32 + 4) sums to a full red 0xFF.
TEST(Palette, ValuesMapToTheirColours) {
    const std::pair<int, std::uint32_t> cases[] = {
        {0, 0x000000},  {1, 0x0000AA},  {20, 0xAA5500}, {56, 0x555555},
        {63, 0xFFFFFF}, {49, 0x5555AA}, {36, 0xFF0000}, {18, 0x00FF00},
    };
    for (const auto& [value, rgb] : cases) EXPECT_EQ(console::palette_rgb(value), rgb) << value;
}
