// The renderer against goldens: one text cell of a rendered frame written as
// hex rows, one digit a pixel giving the attribute whose default colour the
// pixel has. They pin where a cell lands in the frame, the glyph's rows in
// the 8x14 and 8x8 cells, both shapes of the line-input cursor and both
// phases of blinking text.
#include "console/render.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/console_fixture.h"

namespace {

using console::ScreenKind;
using testing_support::ScriptedConsole;

// The power-on colours of attributes 0-15, as 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> kDefaultColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

char attribute_digit(std::uint32_t colour) {
    for (std::size_t a = 0; a < kDefaultColours.size(); ++a) {
        if (kDefaultColours[a] == colour) return "0123456789ABCDEF"[a];
    }
    return '?';
}

// The cell's pixel rows, top first, as hex digits.
std::vector<std::string> cell_rows(const console::Screen& screen, const std::vector<std::uint32_t>& frame,
                                   int row, int column) {
    const int height = screen.cell_height();
    std::vector<std::string> rows;
    for (int y = (row - 1) * height; y < row * height; ++y) {
        std::string digits;
        const auto rowStart = static_cast<std::size_t>(y) * static_cast<std::size_t>(screen.frame_width());
        for (int x = (column - 1) * 8; x < column * 8; ++x)
            digits.push_back(attribute_digit(frame[rowStart + static_cast<std::size_t>(x)]));
        rows.push_back(digits);
    }
    return rows;
}

enum class Surface { Text25, Text43, Graphics };
enum class Cursor { None, Underline, Insert };

struct GoldenCase {
    const char* name;
    Surface surface;
    int row;
    int column;
    char character;
    int foreground;  // 16-31 blink
    int background;
    Cursor cursor;
    int cursorColour;
    console::FrameOptions options;
    std::vector<std::string> rows;
};

constexpr console::FrameOptions kBothOn{true, true};
constexpr console::FrameOptions kBlinkOff{false, true};
constexpr console::FrameOptions kCursorOff{true, false};

// Glyphs with shapes that need no font to check: the capital A as the glyph
// table tests pin it, and the left half block (code 221).
// clang-format off
const GoldenCase kGoldens[] = {
    {"Text8x14", Surface::Text25, 3, 5, 'A', 14, 1, Cursor::None, 0, kBothOn,
     {"11111111", "11111111", "11111111", "111E1111", "11EEE111", "1EE1EE11", "EE111EE1",
      "EE111EE1", "EEEEEEE1", "EE111EE1", "EE111EE1", "EE111EE1", "11111111", "11111111"}},
    // The underline covers the cell's bottom two pixel rows over the glyph.
    {"Underline8x14", Surface::Text25, 3, 5, 'A', 14, 1, Cursor::Underline, 12, kBothOn,
     {"11111111", "11111111", "11111111", "111E1111", "11EEE111", "1EE1EE11", "EE111EE1",
      "EE111EE1", "EEEEEEE1", "EE111EE1", "EE111EE1", "EE111EE1", "CCCCCCCC", "CCCCCCCC"}},
    // In insert mode the cursor is the lower half of the cell.
    {"Insert8x14", Surface::Text25, 3, 5, 'A', 14, 1, Cursor::Insert, 12, kBothOn,
     {"11111111", "11111111", "11111111", "111E1111", "11EEE111", "1EE1EE11", "EE111EE1",
      "CCCCCCCC", "CCCCCCCC", "CCCCCCCC", "CCCCCCCC", "CCCCCCCC", "CCCCCCCC", "CCCCCCCC"}},
    {"UnderlineInItsOffPhase", Surface::Text25, 3, 5, 'A', 14, 1, Cursor::Underline, 12, kCursorOff,
     {"11111111", "11111111", "11111111", "111E1111", "11EEE111", "1EE1EE11", "EE111EE1",
      "EE111EE1", "EEEEEEE1", "EE111EE1", "EE111EE1", "EE111EE1", "11111111", "11111111"}},
    // Attribute 26 is light green blinking: shown in one phase, background in the other.
    {"BlinkOn8x14", Surface::Text25, 25, 80, '\xDD', 26, 4, Cursor::None, 0, kBothOn,
     {"AAAA4444", "AAAA4444", "AAAA4444", "AAAA4444", "AAAA4444", "AAAA4444", "AAAA4444",
      "AAAA4444", "AAAA4444", "AAAA4444", "AAAA4444", "AAAA4444", "AAAA4444", "AAAA4444"}},
    {"BlinkOff8x14", Surface::Text25, 25, 80, '\xDD', 26, 4, Cursor::None, 0, kBlinkOff,
     {"44444444", "44444444", "44444444", "44444444", "44444444", "44444444", "44444444",
      "44444444", "44444444", "44444444", "44444444", "44444444", "44444444", "44444444"}},
    {"SteadyTextInTheBlinkOffPhase", Surface::Text25, 25, 80, '\xDD', 10, 4, Cursor::None, 0, kBlinkOff,
     {"AAAA4444", "AAAA4444", "AAAA4444", "AAAA4444", "AAAA4444", "AAAA4444", "AAAA4444",
      "AAAA4444", "AAAA4444", "AAAA4444", "AAAA4444", "AAAA4444", "AAAA4444", "AAAA4444"}},
    // The 80x43 screen: 8x8 cells, its last cell at the bottom of a 640x344 frame.
    {"Text8x8", Surface::Text43, 43, 80, 'A', 14, 1, Cursor::None, 0, kBothOn,
     {"11EE1111", "1EEEE111", "EE11EE11", "EE11EE11", "EEEEEE11", "EE11EE11", "EE11EE11", "11111111"}},
    {"Underline8x8", Surface::Text43, 43, 80, 'A', 14, 1, Cursor::Underline, 12, kBothOn,
     {"11EE1111", "1EEEE111", "EE11EE11", "EE11EE11", "EEEEEE11", "EE11EE11", "CCCCCCCC", "CCCCCCCC"}},
    {"Insert8x8", Surface::Text43, 43, 80, 'A', 14, 1, Cursor::Insert, 12, kBothOn,
     {"11EE1111", "1EEEE111", "EE11EE11", "EE11EE11", "CCCCCCCC", "CCCCCCCC", "CCCCCCCC", "CCCCCCCC"}},
    {"BlinkOff8x8", Surface::Text43, 20, 1, '\xDD', 26, 4, Cursor::None, 0, kBlinkOff,
     {"44444444", "44444444", "44444444", "44444444", "44444444", "44444444", "44444444", "44444444"}},
    // The graphics screen: text pixels on attribute 0, the cursor as on the text screen.
    {"UnderlineOnGraphics", Surface::Graphics, 2, 2, 'A', 14, 0, Cursor::Underline, 12, kBothOn,
     {"00000000", "00000000", "00000000", "000E0000", "00EEE000", "0EE0EE00", "EE000EE0",
      "EE000EE0", "EEEEEEE0", "EE000EE0", "EE000EE0", "EE000EE0", "CCCCCCCC", "CCCCCCCC"}},
};
// clang-format on

class RenderGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(RenderGolden, CellMatchesItsHexRows) {
    const GoldenCase& c = GetParam();
    ScriptedConsole s;
    if (c.surface == Surface::Graphics) s.console.set_screen_mode(ScreenKind::Graphics);
    if (c.surface == Surface::Text43) s.console.set_text_size(80, 43);
    s.console.set_color(c.foreground, c.background);
    s.console.locate(c.row, c.column);
    s.console.print_text(std::string(1, c.character));

    console::Screen& screen = s.screen();
    if (c.cursor != Cursor::None) {
        s.console.set_color(c.cursorColour);
        screen.cursorVisible = true;
        screen.insertMode = c.cursor == Cursor::Insert;
        screen.cursorRow = c.row;
        screen.cursorColumn = c.column;
    }
    const std::vector<std::uint32_t> frame = console::render_frame(screen, c.options);
    ASSERT_EQ(frame.size(), static_cast<std::size_t>(640 * (c.surface == Surface::Text43 ? 344 : 350)));
    EXPECT_EQ(cell_rows(screen, frame, c.row, c.column), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Cells, RenderGolden, testing::ValuesIn(kGoldens),
                         [](const testing::TestParamInfo<GoldenCase>& named) { return named.param.name; });

// Every colour goes through the live palette: attribute 1 set to palette
// value 56 shows the background of a cell dark grey.
TEST(Render, ColoursGoThroughTheLivePalette) {
    ScriptedConsole s;
    s.console.set_color(14, 1);
    s.console.print_text(" ");
    s.console.set_palette(1, 56);
    const auto frame = console::render_frame(s.screen());
    EXPECT_EQ(cell_rows(s.screen(), frame, 1, 1), std::vector<std::string>(14, "88888888"));
}

// Hosts run a blink timer only while something blinks.
TEST(Render, BlinkingTextIsReported) {
    ScriptedConsole s;
    s.console.set_color(10, 4);
    s.console.print_text("A");
    EXPECT_FALSE(console::has_blinking_text(s.screen()));
    s.console.set_color(26, 4);
    s.console.print_text("B");
    EXPECT_TRUE(console::has_blinking_text(s.screen()));
}

// The cursor shows only in line input, and not at all at a pending wrap
// (column 81), where it would spill into the pixel row below its band.
TEST(Render, NoCursorOutsideLineInputOrAtAPendingWrap) {
    ScriptedConsole s;
    s.console.set_color(12);
    s.console.locate(4, 80);
    const std::vector<std::string> blank(14, "00000000");
    console::Screen& screen = s.screen();
    EXPECT_EQ(cell_rows(screen, console::render_frame(screen), 4, 80), blank);

    screen.cursorVisible = true;
    screen.cursorColumn = 81;
    std::vector<std::uint32_t> frame(640 * 350, 0x123456);
    console::render_rows(screen, frame.data(), 42, 55);  // row 4's band only
    EXPECT_EQ(cell_rows(screen, frame, 4, 80), blank);
    EXPECT_EQ(frame[56 * 640], 0x123456u);
}

// Hosts redraw bands of rows: nothing outside the band is written.
TEST(Render, RenderRowsWritesOnlyItsBand) {
    ScriptedConsole s;
    s.console.set_color(14, 1);
    s.console.clear_screen();
    std::vector<std::uint32_t> frame(640 * 350, 0x123456);
    console::render_rows(s.screen(), frame.data(), 14, 27);
    EXPECT_EQ(frame[13 * 640 + 639], 0x123456u);
    EXPECT_EQ(frame[14 * 640], kDefaultColours[1]);
    EXPECT_EQ(frame[27 * 640 + 639], kDefaultColours[1]);
    EXPECT_EQ(frame[28 * 640], 0x123456u);
}

}  // namespace
