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

TEST_F(FrameWriterTest, ColoursComeThroughThePaletteIn24Bit) {
    writer.frame(screen());
    session.console.set_color(14, 1);
    session.console.locate(1, 1);
    session.console.print_text("Y");
    EXPECT_EQ(writer.frame(screen()), "\x1b[1;1H\x1b[38;2;255;255;85;48;2;0;0;170mY");
    // Attribute 1 becomes bright red: the cell is drawn again in its new colour.
    session.console.set_palette(1, 36);
    EXPECT_EQ(writer.frame(screen()), "\x1b[1;1H\x1b[48;2;255;0;0mY");
}

TEST_F(FrameWriterTest, SixteenColourTerminalsGetTheNearestAnsiColour) {
    FrameWriter ansi(TerminalTraits{false, true});
    ansi.frame(screen());
    session.console.set_color(14, 1);  // yellow on blue
    session.console.print_text("Y");
    EXPECT_EQ(ansi.frame(screen()), "\x1b[1;1H\x1b[93;44mY");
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
