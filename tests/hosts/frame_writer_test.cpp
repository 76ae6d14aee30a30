// The terminal's frames: the first draws everything, later ones only what
// changed, a palette change recolours the cells it touches, and the cursor
// shows only during line input.
#include "hosts/terminal/frame_writer.h"

#include <gtest/gtest.h>

#include "tests/console_fixture.h"

namespace {

using hosts::FrameWriter;
using hosts::TerminalTraits;

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

struct FrameWriterTest : ::testing::Test {
    testing_support::ScriptedConsole session;
    FrameWriter writer{TerminalTraits{}};
    console::Screen& screen() { return session.screen(); }
};

TEST_F(FrameWriterTest, FirstFrameClearsAndDrawsEveryCell) {
    const std::string out = writer.frame(screen());
    EXPECT_EQ(out.find("\x1b[0m\x1b[2J"), 0u);
    EXPECT_EQ(count(out, " "), 80u * 25u);
    EXPECT_NE(out.find("\x1b[?25l"), std::string::npos);  // no cursor outside line input
}

TEST_F(FrameWriterTest, UnchangedScreenWritesNothing) {
    writer.frame(screen());
    EXPECT_EQ(writer.frame(screen()), "");
}

TEST_F(FrameWriterTest, OnlyChangedCellsAreWrittenWithTheirPosition) {
    writer.frame(screen());
    session.console.locate(5, 10);
    session.console.print_text(std::string("A") + static_cast<char>(205));
    const std::string out = writer.frame(screen());
    EXPECT_EQ(out, "\x1b[5;10HA\xe2\x95\x90");  // same colours: no SGR, ═ as UTF-8
}

// The same screen in each colour mode: yellow on blue, then attribute 1
// turned to a light blue that is none of the 16 (palette value 25, 0055FF),
// which redraws the cell with its new background.
struct ColourCase {
    const char* name;
    hosts::ColourMode mode;
    const char* yellowOnBlue;
    const char* paletteChanged;
};

class FrameWriterColours : public FrameWriterTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(FrameWriterColours, ColoursComeThroughThePaletteInTheTerminalsMode) {
    const ColourCase& c = GetParam();
    FrameWriter colours(TerminalTraits{c.mode, false});
    colours.frame(screen());
    session.console.set_color(14, 1);
    session.console.locate(1, 1);
    session.console.print_text("Y");
    EXPECT_EQ(colours.frame(screen()), c.yellowOnBlue);
    session.console.set_palette(1, 25);
    EXPECT_EQ(colours.frame(screen()), c.paletteChanged);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FrameWriterColours,
    ::testing::Values(
        ColourCase{"Direct", hosts::ColourMode::Direct, "\x1b[1;1H\x1b[38;2;255;255;85;48;2;0;0;170mY",
                   "\x1b[1;1H\x1b[48;2;0;85;255mY"},
        // FFFF55 is cube colour (5,5,1); 0000AA is (0,0,3); 0055FF is (0,1,5).
        ColourCase{"Indexed256", hosts::ColourMode::Indexed256, "\x1b[1;1H\x1b[38;5;227;48;5;19mY",
                   "\x1b[1;1H\x1b[48;5;27mY"},
        // The default palette's colours are the 16 exactly: yellow is bright yellow.
        ColourCase{"Ansi16", hosts::ColourMode::Ansi16, "\x1b[1;1H\x1b[93;44mY", "\x1b[1;1H\x1b[104mY"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SgrColour, EveryDefaultColourIsItsOwnAnsiColour) {
    // Attribute order on the old screen: black, blue, green, cyan, red,
    // magenta, brown, grey, then the bright ones; ANSI swaps red and blue.
    const int ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int attribute = 0; attribute < 16; ++attribute) {
        const int index = ansi[attribute];
        EXPECT_EQ(hosts::sgr_colour(hosts::ColourMode::Ansi16,
                                    console::palette_rgb(console::kDefaultPalette[attribute]), false),
                  std::to_string(30 + (index & 7) + (index >= 8 ? 60 : 0)))
            << attribute;
    }
    // Greys go to the grey ramp, not to a tinted cube colour.
    EXPECT_EQ(hosts::sgr_colour(hosts::ColourMode::Indexed256, 0x555555, true), "48;5;240");
}

TEST_F(FrameWriterTest, ScreenSitsInTheMiddleOfALargerTerminal) {
    writer.set_terminal_size(100, 30);  // 10 columns and 2 rows to spare on each side
    writer.frame(screen());
    session.console.locate(5, 10);
    session.console.print_text("A");
    EXPECT_EQ(writer.frame(screen()), "\x1b[7;20HA");
    screen().cursorVisible = true;
    screen().cursorRow = 1, screen().cursorColumn = 1;
    EXPECT_EQ(writer.frame(screen()), "\x1b[3 q\x1b[3;11H\x1b[?25h");
}

TEST_F(FrameWriterTest, BlinkingAttributesUseTheTerminalsBlink) {
    writer.frame(screen());
    session.console.set_color(16 + 15);
    session.console.print_text("B");
    session.console.set_color(15);
    session.console.print_text("C");
    const std::string out = writer.frame(screen());
    EXPECT_NE(out.find("\x1b[5;38;2;255;255;255mB"), std::string::npos);
    EXPECT_NE(out.find("\x1b[25mC"), std::string::npos);
}

TEST_F(FrameWriterTest, CursorShownOnlyInLineInputWithItsShape) {
    writer.frame(screen());
    screen().cursorVisible = true;
    screen().cursorRow = 3, screen().cursorColumn = 7;
    EXPECT_EQ(writer.frame(screen()), "\x1b[3 q\x1b[3;7H\x1b[?25h");  // underline
    screen().insertMode = true;
    EXPECT_EQ(writer.frame(screen()), "\x1b[1 q");  // larger in insert mode
    screen().cursorVisible = false;
    EXPECT_EQ(writer.frame(screen()), "\x1b[?25l");
}

TEST_F(FrameWriterTest, InvalidateRedrawsAll) {
    writer.frame(screen());
    writer.invalidate();
    EXPECT_EQ(count(writer.frame(screen()), " "), 80u * 25u);
}

TEST_F(FrameWriterTest, TallerScreenIsDrawnWhole) {
    writer.frame(screen());
    session.console.set_text_size(80, 43);
    const std::string out = writer.frame(screen());
    EXPECT_EQ(out.find("\x1b[0m\x1b[2J"), 0u);
    EXPECT_EQ(count(out, " "), 80u * 43u);
}

}  // namespace
