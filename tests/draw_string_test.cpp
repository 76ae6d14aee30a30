// The drawing-string interpreter: each string is compared, pixel for pixel,
// with the plain lines it should come to, and with the pen and drawing
// colour it should leave; malformed strings stop where they go wrong.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "console/graphics.h"
#include "tests/console_fixture.h"
#include "tests/pixel_art.h"

namespace {

using console::Point;
using console::Screen;
using testing_support::graphics_screen;
using testing_support::lit_pixels;
using testing_support::pixel_art;

struct Segment {
    Point from;
    Point to;
    int attribute;
};

struct StringCase {
    const char* text;
    std::vector<Segment> lines;  // what the string draws, solid
    Point pen;                   // where it leaves the pen
    int colour;                  // and the drawing colour
};

// Runs `text` from pen (320, 175) in drawing colour 14 and compares the
// surface with the expected lines drawn one by one.
void expect_draws(const StringCase& c) {
    Screen drawn = graphics_screen();
    drawn.drawingColour = 14;
    console::draw(drawn, c.text);

    Screen expected = graphics_screen();
    for (const Segment& line : c.lines) console::draw_line(expected, line.from, line.to, line.attribute);

    EXPECT_EQ(drawn.pixels, expected.pixels) << '"' << c.text << '"';
    EXPECT_EQ(drawn.pen.x, c.pen.x) << '"' << c.text << '"';
    EXPECT_EQ(drawn.pen.y, c.pen.y) << '"' << c.text << '"';
    EXPECT_EQ(drawn.drawingColour, c.colour) << '"' << c.text << '"';
}

TEST(DrawString, CommandsOfTheFigures) {
    const StringCase cases[] = {
        {"C11BM270,73R100 E5", {{{270, 73}, {370, 73}, 11}, {{370, 73}, {375, 68}, 11}}, {375, 68}, 11},
        {"C15BM250,100D60BM270,175R110BM290,94M+100, +54",
         {{{250, 100}, {250, 160}, 15}, {{270, 175}, {380, 175}, 15}, {{290, 94}, {390, 148}, 15}},
         {390, 148},
         15},
        {"C10BM320,165NR41E24", {{{320, 165}, {361, 165}, 10}, {{320, 165}, {344, 141}, 10}}, {344, 141}, 10},
        {"BM205,280NH10U17R185",
         {{{205, 280}, {195, 270}, 14}, {{205, 280}, {205, 263}, 14}, {{205, 263}, {390, 263}, 14}},
         {390, 263},
         14},
        {"C14BM320,175BU40M+40,+30", {{{320, 135}, {360, 165}, 14}}, {360, 165}, 14},
        {"C15BM285,10NM-45,+30M+75,+30L120",
         {{{285, 10}, {240, 40}, 15}, {{285, 10}, {360, 40}, 15}, {{360, 40}, {240, 40}, 15}},
         {240, 40},
         15},
        // Every direction letter, from the pen the string starts at.
        {"U5D5L5R5E5F5G5H5",
         {{{320, 175}, {320, 170}, 14},
          {{320, 170}, {320, 175}, 14},
          {{320, 175}, {315, 175}, 14},
          {{315, 175}, {320, 175}, 14},
          {{320, 175}, {325, 170}, 14},
          {{325, 170}, {330, 175}, 14},
          {{330, 175}, {325, 180}, 14},
          {{325, 180}, {320, 175}, 14}},
         {320, 175},
         14},
    };
    for (const StringCase& c : cases) expect_draws(c);
}

TEST(DrawString, ArgumentsPrefixesAndSpelling) {
    const StringCase cases[] = {
        // A movement letter without a number moves by 1, also at the end.
        {"C2BM10,10R", {{{10, 10}, {11, 10}, 2}}, {11, 10}, 2},
        {"C2BM10,10RU", {{{10, 10}, {11, 10}, 2}, {{11, 10}, {11, 9}, 2}}, {11, 9}, 2},
        {"C2BM10,10R7", {{{10, 10}, {17, 10}, 2}}, {17, 10}, 2},
        // Either case; blanks and tabs anywhere, inside numbers too.
        {"c3bm10,10r5d5", {{{10, 10}, {15, 10}, 3}, {{15, 10}, {15, 15}, 3}}, {15, 15}, 3},
        {" C 1\t2 B M 1 0 , 2 0 R 1 5 ", {{{10, 20}, {25, 20}, 12}}, {25, 20}, 12},
        {"C3BM10,10R5 5", {{{10, 10}, {65, 10}, 3}}, {65, 10}, 3},
        // A signed x makes M relative; y may carry its own sign either way.
        {"BM100,100M-20,+5", {{{100, 100}, {80, 105}, 14}}, {80, 105}, 14},
        {"BM100,100M+0,-7", {{{100, 100}, {100, 93}, 14}}, {100, 93}, 14},
        {"BM100,100M50,-5", {{{100, 100}, {50, -5}, 14}}, {50, -5}, 14},
        // A negative distance turns the step round.
        {"BM50,50U-5", {{{50, 50}, {50, 55}, 14}}, {50, 55}, 14},
        // B and N together, in either order: the move neither draws nor
        // moves the pen; the flags last for one move only.
        {"BM50,50BNR10R5", {{{50, 50}, {55, 50}, 14}}, {55, 50}, 14},
        {"BM50,50NBR10R5", {{{50, 50}, {55, 50}, 14}}, {55, 50}, 14},
        {"BM50,50NR10NR10D3", {{{50, 50}, {60, 50}, 14}, {{50, 50}, {50, 53}, 14}}, {50, 53}, 14},
        // A colour command between a prefix and its move keeps the prefix.
        {"BM50,50BC5R10R5", {{{60, 50}, {65, 50}, 5}}, {65, 50}, 5},
        // Colour changes take effect for the strokes after them.
        {"BM10,10C4R5C9D5", {{{10, 10}, {15, 10}, 4}, {{15, 10}, {15, 15}, 9}}, {15, 15}, 9},
        // Four digits are the most a number has.
        {"BM0,0BR9999", {}, {9999, 0}, 14},
        {"", {}, {320, 175}, 14},
        {"  \t ", {}, {320, 175}, 14},
    };
    for (const StringCase& c : cases) expect_draws(c);
}

TEST(DrawString, PrefixesDoNotCarryIntoTheNextString) {
    Screen s = graphics_screen();
    console::draw(s, "C7BM10,10B");
    console::draw(s, "R5");
    EXPECT_EQ(pixel_art(s, 9, 10, 16, 10), ".777777.\n");
    console::draw(s, "N");
    console::draw(s, "D2");
    EXPECT_EQ(s.pen.y, 12);
}

TEST(DrawString, RelativeMovesAreExactFromThePenLeftBefore) {
    Screen s = graphics_screen();
    console::set_pixel(s, 261.6f, 23.4f, 10);  // pen (262, 23)
    console::draw(s, "R25");
    EXPECT_EQ(s.pen.x, 287);
    EXPECT_EQ(s.pen.y, 23);
    EXPECT_EQ(pixel_art(s, 261, 23, 288, 23), ".AAAAAAAAAAAAAAAAAAAAAAAAAA.\n");
}

// ---------------------------------------------------------------------------
// The drawing colour a string starts in

TEST(DrawStringColour, ComesFromTheLastPrimitiveNotFromTheTextColour) {
    testing_support::ScriptedConsole c;
    c.console.set_screen_mode(console::ScreenKind::Graphics);

    c.console.draw_line(0, 0, 5, 0, 14, 0xFF00);
    c.console.set_color(15);
    c.console.draw("BM10,10R3");
    EXPECT_EQ(c.screen().pixel(11, 10), 14);

    c.console.draw_circle(100, 100, 10, 12);
    c.console.draw("BM10,20R3");
    EXPECT_EQ(c.screen().pixel(11, 20), 12);

    c.console.draw_pixel_label("A", 200, 200, 14);
    c.console.draw("BM10,30R3");
    EXPECT_EQ(c.screen().pixel(11, 30), 14);

    c.console.set_pixel(-1, -1, 3);
    c.console.draw("BM10,40R3");
    EXPECT_EQ(c.screen().pixel(11, 40), 3);

    // A colour command outlives its string.
    c.console.draw("C6");
    c.console.draw("BM10,50R3");
    EXPECT_EQ(c.screen().pixel(11, 50), 6);
}

TEST(DrawStringColour, AfterClearScreenItIsTheForeground) {
    testing_support::ScriptedConsole c;
    c.console.set_screen_mode(console::ScreenKind::Graphics);
    c.console.draw("C2");
    c.console.set_color(9);
    c.console.clear_screen();
    c.console.draw("R3");
    EXPECT_EQ(c.screen().pen.x, 323);
    EXPECT_EQ(c.screen().pixel(321, 175), 9);

    // set_screen_mode puts the pen in the centre and the colour back to 15.
    c.console.set_screen_mode(console::ScreenKind::Graphics);
    c.console.draw("D2");
    EXPECT_EQ(c.screen().pixel(320, 176), 15);
    EXPECT_EQ(c.screen().pen.y, 177);
}

// ---------------------------------------------------------------------------
// Malformed strings

TEST(DrawStringMalformed, StopsAtTheFaultKeepingWhatWasDrawn) {
    const StringCase cases[] = {
        {"C3BM10,10R5X R5", {{{10, 10}, {15, 10}, 3}}, {15, 10}, 3},
        {"C3BM10,10R5;R5", {{{10, 10}, {15, 10}, 3}}, {15, 10}, 3},
        {"C3BM10,10R5M20", {{{10, 10}, {15, 10}, 3}}, {15, 10}, 3},
        {"C3BM10,10R5M20,", {{{10, 10}, {15, 10}, 3}}, {15, 10}, 3},
        {"C3BM10,10R5M,20", {{{10, 10}, {15, 10}, 3}}, {15, 10}, 3},
        {"C3BM10,10R5M+,5", {{{10, 10}, {15, 10}, 3}}, {15, 10}, 3},
        {"C3BM10,10R5R+", {{{10, 10}, {15, 10}, 3}}, {15, 10}, 3},
        {"C3BM10,10R5R--2", {{{10, 10}, {15, 10}, 3}}, {15, 10}, 3},
        {"C3BM10,10R5R,", {{{10, 10}, {15, 10}, 3}}, {15, 10}, 3},
        {"C3BM10,10R5R12345", {{{10, 10}, {15, 10}, 3}}, {15, 10}, 3},
        {"C3BM10,10R5M99999,1", {{{10, 10}, {15, 10}, 3}}, {15, 10}, 3},
        {"C3BM10,10R5C", {{{10, 10}, {15, 10}, 3}}, {15, 10}, 3},
        {"C3BM10,10R5C16R5", {{{10, 10}, {15, 10}, 3}}, {15, 10}, 3},
        {"C3BM10,10R5C-1R5", {{{10, 10}, {15, 10}, 3}}, {15, 10}, 3},
        {"C3BM10,10R5\x80R5", {{{10, 10}, {15, 10}, 3}}, {15, 10}, 3},
        {"C3BM10,10R5\xc4R5", {{{10, 10}, {15, 10}, 3}}, {15, 10}, 3},
        {"5R5", {}, {320, 175}, 14},
        {",", {}, {320, 175}, 14},
    };
    for (const StringCase& c : cases) expect_draws(c);
}

TEST(DrawStringMalformed, EmbeddedNulIsAFault) {
    Screen s = graphics_screen();
    console::draw(s, std::string_view("R2\0R2", 5));
    EXPECT_EQ(s.pen.x, 322);
    EXPECT_EQ(lit_pixels(s).size(), 3u);
}

TEST(DrawStringMalformed, PenStaysBoundedAndNothingLandsOffTheSurface) {
    // A long run of maximal moves: the pen is held within the coordinate
    // limit, and only pixels of the surface change.
    Screen s = graphics_screen();
    std::string far;
    for (int i = 0; i < 200000; ++i) far += "BR9999";
    console::draw(s, far);
    EXPECT_EQ(s.pen.x, console::kCoordinateLimit);
    console::draw(s, "D9999L9999");
    EXPECT_TRUE(lit_pixels(s).empty());
    EXPECT_EQ(s.pixels.size(), static_cast<std::size_t>(console::kPixelWidth * console::kPixelHeight));
}

TEST(DrawStringMalformed, RandomGarbageNeverEscapesTheSurface) {
    // Strings of command letters, digits, signs, commas, blanks and stray
    // bytes. Whatever they draw must be on the surface and the pen within
    // bounds; run under the sanitizers this also guards every write.
    const std::string alphabet = "UDLRMEFGHBNCudlrmefghbnc0123456789+-,,  \t;X=\x80\xff";
    std::mt19937 random(20240601);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int trial = 0; trial < 20000; ++trial) {
        std::string text;
        for (int n = length(random); n > 0; --n) text.push_back(alphabet[pick(random)]);
        Screen s = graphics_screen();
        console::draw(s, text);
        ASSERT_EQ(s.pixels.size(), static_cast<std::size_t>(console::kPixelWidth * console::kPixelHeight));
        ASSERT_LE(std::abs(s.pen.x), console::kCoordinateLimit) << text;
        ASSERT_LE(std::abs(s.pen.y), console::kCoordinateLimit) << text;
        ASSERT_GE(s.drawingColour, 0) << text;
        ASSERT_LE(s.drawingColour, 15) << text;
    }
}

TEST(DrawStringMalformed, AFaultKeepsTheColourAndPrefixesBeforeIt) {
    // The string ends at "Q"; the colour set before it stays in force.
    Screen s = graphics_screen();
    console::draw(s, "C9BM5,5Q");
    EXPECT_EQ(s.drawingColour, 9);
    EXPECT_EQ(s.pen.x, 5);
    EXPECT_EQ(s.pen.y, 5);
}

}  // namespace
