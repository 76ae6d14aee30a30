// Pixel labels from the ROM font: glyph rows drawn one pixel right of the
// cell edge, seven pixels wide, transparent, eight pixels a character.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "console/glyphs.h"
#include "console/graphics.h"
#include "tests/pixel_art.h"

namespace {

using console::Screen;
using testing_support::art;
using testing_support::graphics_screen;
using testing_support::lit_pixels;
using testing_support::pixel_art;

// The ROM font's capital A (rows 30 78 CC CC FC CC CC 00) as it lands in a
// cell: each row one pixel right of the cell's edge.
const std::string kLetterA = art({
    "...EE...",
    "..EEEE..",
    ".EE..EE.",
    ".EE..EE.",
    ".EEEEEE.",
    ".EE..EE.",
    ".EE..EE.",
    "........",
});

TEST(PixelLabel, LetterInItsCell) {
    Screen s = graphics_screen();
    EXPECT_EQ(console::draw_pixel_label(s, "A", 100, 50, 14), 108);
    EXPECT_EQ(pixel_art(s, 100, 50, 107, 57), kLetterA);
    EXPECT_EQ(lit_pixels(s).size(), 28u);
}

TEST(PixelLabel, EveryGlyphRowSetsSevenPixelsRightOfTheEdge) {
    // Pixel x + 1 + j of row r is set exactly when bit 7 - j of the row's
    // byte is 1 (j = 0..6): the cell's first pixel and bit 0 never show.
    for (int code = 0; code < 128; ++code) {
        Screen s = graphics_screen();
        const std::string text(1, static_cast<char>(code));
        ASSERT_EQ(console::draw_pixel_label(s, text, 100, 50, 9), 108);
        std::set<std::pair<int, int>> expected;
        for (int r = 0; r < 8; ++r) {
            const int row = console::kRomFont8x8[code][r];
            for (int j = 0; j <= 6; ++j) {
                if ((row >> (7 - j)) & 1) expected.insert({101 + j, 50 + r});
            }
        }
        ASSERT_EQ(lit_pixels(s), expected) << "code " << code;
    }
}

TEST(PixelLabel, BlanksTakeACellEach) {
    Screen s = graphics_screen();
    EXPECT_EQ(console::draw_pixel_label(s, "30      A", 100, 50, 14), 172);
    // Nothing in the six blank cells, the A 64 pixels right of the start.
    EXPECT_EQ(pixel_art(s, 116, 50, 163, 57), pixel_art(graphics_screen(), 116, 50, 163, 57));
    EXPECT_EQ(pixel_art(s, 164, 50, 171, 57), kLetterA);
    Screen digits = graphics_screen();
    console::draw_pixel_label(digits, "30", 100, 50, 14);
    EXPECT_EQ(pixel_art(s, 100, 50, 115, 57), pixel_art(digits, 100, 50, 115, 57));
}

TEST(PixelLabel, OnlyGlyphPixelsAreSet) {
    // A label over a line leaves the line showing between its pixels.
    Screen s = graphics_screen();
    console::draw_line(s, 95, 52, 112, 52, 15);
    console::draw_line(s, 95, 50, 112, 50, 15);
    console::draw_pixel_label(s, "A", 100, 50, 14);
    EXPECT_EQ(pixel_art(s, 98, 50, 109, 52), art({
                                                 "FFFFFEEFFFFF",
                                                 "....EEEE....",
                                                 "FFFEEFFEEFFF",
                                             }));
}

TEST(PixelLabel, PenEndsOnTheLastGlyphRowDrawn) {
    Screen s = graphics_screen();
    console::draw_pixel_label(s, "AB", 100, 50, 14);
    EXPECT_EQ(std::make_pair(s.pen.x, s.pen.y), std::make_pair(108, 57));
    EXPECT_EQ(s.drawingColour, 14);

    // A blank still draws its (empty) rows.
    console::draw_pixel_label(s, "A ", 100, 80, 12);
    EXPECT_EQ(std::make_pair(s.pen.x, s.pen.y), std::make_pair(108, 87));
    EXPECT_EQ(s.drawingColour, 12);
}

TEST(PixelLabel, EmptyTextChangesNothing) {
    Screen s = graphics_screen();
    s.pen = {7, 9};
    s.drawingColour = 3;
    EXPECT_EQ(console::draw_pixel_label(s, "", 100, 50, 14), 100);
    EXPECT_EQ(std::make_pair(s.pen.x, s.pen.y), std::make_pair(7, 9));
    EXPECT_EQ(s.drawingColour, 3);
    EXPECT_TRUE(lit_pixels(s).empty());
}

TEST(PixelLabel, CodesAboveTheRomFontOnlyAdvance) {
    Screen s = graphics_screen();
    EXPECT_EQ(console::draw_pixel_label(s, "A\xDB\xFF", 100, 50, 14), 124);
    EXPECT_EQ(lit_pixels(s).size(), 28u);
    EXPECT_EQ(std::make_pair(s.pen.x, s.pen.y), std::make_pair(100, 57));
}

TEST(PixelLabel, CutByTheEdgesOfTheSurface) {
    Screen whole = graphics_screen();
    console::draw_pixel_label(whole, "A", 100, 50, 14);
    for (const auto& [x, y] :
         {std::pair{636, 346}, std::pair{-4, -3}, std::pair{-5, 345}, std::pair{634, -6}}) {
        Screen s = graphics_screen();
        console::draw_pixel_label(s, "A", x, y, 14);
        std::set<std::pair<int, int>> expected;
        for (const auto& [wx, wy] : lit_pixels(whole)) {
            const int px = wx - 100 + x, py = wy - 50 + y;
            if (Screen::on_surface(px, py)) expected.insert({px, py});
        }
        EXPECT_EQ(lit_pixels(s), expected) << x << "," << y;
    }
    Screen far = graphics_screen();
    console::draw_pixel_label(far, "FAR", 2000000000, -2000000000, 14);
    EXPECT_TRUE(lit_pixels(far).empty());
}

}  // namespace
