// Checks on the generated glyph tables: that each table took its glyphs from
// the right font, at the right code, with rows in the right order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "console/glyphs.h"

namespace {

using console::Glyph8x14;
using console::Glyph8x8;
using console::kGlyphs8x14;
using console::kGlyphs8x8;
using console::kRomFont8x8;

template <std::size_t N>
bool is_blank(const std::array<std::uint8_t, N>& glyph) {
    return std::all_of(glyph.begin(), glyph.end(), [](std::uint8_t row) { return row == 0; });
}

TEST(GlyphTables, FullBlockIsSolidInBothTextSizes) {
    Glyph8x14 solid14;
    solid14.fill(0xFF);
    Glyph8x8 solid8;
    solid8.fill(0xFF);
    EXPECT_EQ(kGlyphs8x14[219], solid14);
    EXPECT_EQ(kGlyphs8x8[219], solid8);
}

TEST(GlyphTables, SpaceIsBlankEverywhere) {
    EXPECT_TRUE(is_blank(kGlyphs8x14[' ']));
    EXPECT_TRUE(is_blank(kGlyphs8x8[' ']));
    EXPECT_TRUE(is_blank(kRomFont8x8[' ']));
}

// The ROM font's capital A is six pixels wide with a pointed top; the 8x8 text
// glyphs share the ROM font's ASCII half.
TEST(GlyphTables, CapitalAHasTheRomShape) {
    const Glyph8x8 romA = {0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00};
    EXPECT_EQ(kRomFont8x8['A'], romA);
    EXPECT_EQ(kGlyphs8x8['A'], romA);
    const Glyph8x8 romZero = {0x7C, 0xC6, 0xCE, 0xDE, 0xF6, 0xE6, 0x7C, 0x00};
    EXPECT_EQ(kRomFont8x8['0'], romZero);
    EXPECT_EQ(kGlyphs8x8['0'], romZero);
}

TEST(GlyphTables, CapitalAIn8x14SitsInTheMiddleRows) {
    const Glyph8x14 a = {0x00, 0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00, 0x00};
    EXPECT_EQ(kGlyphs8x14['A'], a);
}

TEST(GlyphTables, BoxDrawingLinesIn8x8) {
    const Glyph8x8 doubleHorizontal = {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00};
    EXPECT_EQ(kGlyphs8x8[205], doubleHorizontal);
    // Two vertical strokes running the full height, so stacked cells join up.
    const Glyph8x8 doubleVertical = {0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36};
    EXPECT_EQ(kGlyphs8x8[186], doubleVertical);
    const Glyph8x8 singleHorizontal = {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00};
    EXPECT_EQ(kGlyphs8x8[196], singleHorizontal);
}

TEST(GlyphTables, BoxDrawingLinesIn8x14) {
    const Glyph8x14 doubleHorizontal = {0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00,
                                        0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(kGlyphs8x14[205], doubleHorizontal);
    Glyph8x14 doubleVertical;
    doubleVertical.fill(0x36);
    EXPECT_EQ(kGlyphs8x14[186], doubleVertical);
}

// Code 16 is the one control code the programs write, as a right-pointing
// triangle whose widest row is in the middle.
TEST(GlyphTables, RightTriangleIsDrawnInBothTextSizes) {
    const Glyph8x8 triangle8 = {0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00};
    EXPECT_EQ(kGlyphs8x8[16], triangle8);
    EXPECT_FALSE(is_blank(kGlyphs8x14[16]));
    EXPECT_EQ(kGlyphs8x14[16][7], 0xFE);
}

TEST(GlyphTables, MathsSymbolsIn8x8) {
    const Glyph8x8 pi = {0x00, 0x00, 0xFE, 0x6C, 0x6C, 0x6C, 0x6C, 0x00};
    EXPECT_EQ(kGlyphs8x8[227], pi);
    const Glyph8x8 degree = {0x38, 0x6C, 0x6C, 0x38, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(kGlyphs8x8[248], degree);
}

TEST(GlyphTables, RomFontIsBlankOutsidePrintableAscii) {
    for (int code = 0; code < 32; ++code) {
        EXPECT_TRUE(is_blank(kRomFont8x8[code])) << "code " << code;
    }
    EXPECT_TRUE(is_blank(kRomFont8x8[127]));
}

TEST(GlyphTables, RomFontCoversEveryPrintableAsciiCharacter) {
    for (int code = 33; code <= 126; ++code) {
        EXPECT_FALSE(is_blank(kRomFont8x8[code])) << "code " << code;
    }
}

}  // namespace
