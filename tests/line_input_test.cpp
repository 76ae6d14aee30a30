/*
 * Types scripted keys into the console's line entry and checks the value returned, the text left
 * on the screen and the cursor. input_number and input_text both show a prompt, let the line be
 * edited until Enter and then check it; a refused line prints a message and asks again within the
 * same call. A script therefore has to hold keys for each retry, or the call ends with ProgramEnd.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "console_fixture.h"

using console::ProgramEnd;
using testing_support::ScriptedConsole;

namespace {

// Returns the item accepted from a single line. A refused line would leave the script without keys
// and end in ProgramEnd, so this suits only input that is accepted at once.
std::string input_line(const std::string& keys) {
    ScriptedConsole s(keys + "{Enter}");
    return s.console.input_text("");
}

}  // namespace

TEST(InputNumber, RefusedLinePlacementAndValues) {
    // The first line is refused and the second accepted, since blanks within a number are ignored.
    // After the refusal come an empty row and the message, and the prompt returns in column 1, not
    // in column 5 where it first stood.
    ScriptedConsole s("12ABC{Enter} - 3 . 5 {Enter}");
    s.console.locate(10, 5);
    EXPECT_FLOAT_EQ(s.console.input_number("? "), -3.5f);
    EXPECT_EQ(s.row_trimmed(10), "    ? 12ABC");
    EXPECT_EQ(s.row_trimmed(11), "");
    EXPECT_EQ(s.row_trimmed(12), "Redo from start");
    EXPECT_EQ(s.row_trimmed(13), "?  - 3 . 5");
    EXPECT_EQ(s.cursor(), std::make_pair(14, 1));
}

TEST(InputNumber, OverflowIsReportedBeforeRedo) {
    // 1E40 is beyond the range of a float, about 3.4E38. Overflow takes row 12 and moves the redo
    // message down to row 13.
    ScriptedConsole s("1E40{Enter}{Enter}");
    s.console.locate(10, 1);
    EXPECT_FLOAT_EQ(s.console.input_number(""), 0.0f) << "an empty line reads as 0";
    EXPECT_EQ(s.row_trimmed(11), "");
    EXPECT_EQ(s.row_trimmed(12), "Overflow");
    EXPECT_EQ(s.row_trimmed(13), "Redo from start");
}

// A type character closes the number and is accepted; one more character is not.
TEST(InputNumber, ATypeCharacterAfterTheNumberIsAccepted) {
    // The type character does not limit the value: 40000% is more than a 16-bit integer holds and
    // is still accepted.
    const std::pair<const char*, float> cases[] = {{"32.4%", 32.4f}, {"40000%", 40000.0f}, {"&H10&", 16.0f}};
    for (const auto& [line, value] : cases) {
        ScriptedConsole s(std::string(line) + "{Enter}");
        EXPECT_EQ(s.console.input_number(""), value) << line;
        // With the entry on row 1 and an empty row 2, a refusal would show its message on row 3.
        EXPECT_EQ(s.row_trimmed(3), "") << line;
    }
    ScriptedConsole twice("12%%{Enter}7{Enter}");
    EXPECT_FLOAT_EQ(twice.console.input_number(""), 7.0f);
    EXPECT_EQ(twice.row_trimmed(3), "Redo from start");
}

// The comma separates items and only one is asked for, so the whole line is refused and nothing of
// it is kept.
TEST(InputNumber, ASecondItemIsRefused) {
    ScriptedConsole s("1,2{Enter}3{Enter}");
    EXPECT_FLOAT_EQ(s.console.input_number(""), 3.0f);
    EXPECT_EQ(s.row_trimmed(3), "Redo from start");
}

// Blanks around an unquoted item are dropped, while quotes keep blanks and commas. The closing
// quote may be missing, but text after it makes the line invalid.
TEST(InputText, ItemChecking) {
    EXPECT_EQ(input_line("  3X+2  "), "3X+2");
    EXPECT_EQ(input_line("\"  a, b \"  "), "  a, b ");
    EXPECT_EQ(input_line("\"open"), "open");
    EXPECT_EQ(input_line(""), "");
    EXPECT_EQ(input_line("x2"), "x2") << "no case change";

    // Each refused try takes three rows: the entry, an empty row and the message. The messages are
    // therefore on rows 3 and 6.
    ScriptedConsole s("3,5{Enter}\"a\"b{Enter}ok{Enter}");
    EXPECT_EQ(s.console.input_text(""), "ok");
    EXPECT_EQ(s.row_trimmed(3), "Redo from start");
    EXPECT_EQ(s.row_trimmed(6), "Redo from start");
}

TEST(LineEditor, Keys) {
    // In abc{Left}{Insert}X{Left}Y the X is inserted before c, giving abXc. Left puts the cursor
    // on X and returns to overtyping, so Y replaces it: abYc. Tab fills with blanks up to the next
    // multiple of eight, so a is followed by seven.
    const std::pair<const char*, const char*> cases[] = {
        {"abc{Backspace}", "ab"},
        {"abc{Home}{Backspace}", "bc"},  // at the start: deletes under the cursor
        {"abc{Left}{Delete}", "ab"},
        {"abc{Left}{Left}X", "aXc"},                // overtype by default
        {"abc{Left}{Left}{Insert}XY", "aXYbc"},     // insert mode
        {"abc{Left}{Insert}X{Left}Y", "abYc"},      // Left switches insert off
        {"abc{Insert}{Backspace}{Left}XY", "aXY"},  // insert survives Backspace, Left ends it
        {"ab{Right}c", "ab c"},                     // Right at the end appends a blank
        {"abc{Home}X", "Xbc"},
        {"abc{Home}{End}d", "abcd"},
        {"abcdef{Left}{Left}{Left}{Ctrl+End}", "abc"},
        {"junk{Esc}ok", "ok"},
        {"a{Tab}b", "a       b"},
        {"abcdefghi{Tab}b", "abcdefghi       b"},
        {"one two{Ctrl+Left}X", "one Xwo"},
        {"one two{Home}{Ctrl+Right}X", "one Xwo"},
        {"one. two{Ctrl+Left}{Ctrl+Left}Z", "Zne. two"},
        {"ab{Up}{Down}{F1}{PageDown}{Alt+Q}c", "abc"},
    };
    for (const auto& [keys, expected] : cases) EXPECT_EQ(input_line(keys), expected) << keys;
}

TEST(LineEditor, LineLimitIs255AndTheExtraKeyBeeps) {
    // 256 keys are one more than fits. The last is dropped with a beep, and Enter still ends the
    // line.
    ScriptedConsole s(std::string(256, '7') + "{Enter}");
    const std::string line = s.console.input_text("");
    EXPECT_EQ(line, std::string(255, '7'));
    EXPECT_EQ(s.host.beeps(), 1);
}

TEST(LineEditor, EditsShowOnTheScreenAndWrapAcrossRows) {
    // 85 characters less two deleted leave 83, which is 80 on row 5 and 3 on row 6. The first
    // Backspaces thus work on the wrapped part.
    ScriptedConsole s(std::string(85, 'w') + "{Backspace}{Backspace}{Enter}");
    s.console.locate(5, 1);
    s.console.input_text("");
    EXPECT_EQ(s.row_text(5), std::string(80, 'w'));
    EXPECT_EQ(s.row_trimmed(6), "www");
    EXPECT_EQ(s.cursor(), std::make_pair(7, 1));
}

TEST(LineEditor, AFullRowEndsWithOneLineEnd) {
    // The prompt's 5 columns and 75 keys fill the row exactly. The wrap and the line end must not
    // both move the cursor down, or it would stop on row 7.
    ScriptedConsole s(std::string(75, 'k') + "{Enter}");
    s.console.locate(5, 1);
    s.console.input_text("?    ");
    EXPECT_EQ(s.cursor(), std::make_pair(6, 1));
}

TEST(LineEditor, TypingPastTheViewportScrolls) {
    ScriptedConsole s(std::string(90, 'z') + "{Enter}");
    s.console.locate(24, 1);
    s.console.print_text("ab");
    EXPECT_EQ(s.console.input_text(""), std::string(90, 'z'));
    // The line scrolled up once while typed and once more with its line end.
    EXPECT_EQ(s.row_text(22), "ab" + std::string(78, 'z'));
    // The 2 characters already printed and the 90 typed make 92: a full row of 80 and 12 more.
    EXPECT_EQ(s.row_trimmed(23), std::string(12, 'z'));
    EXPECT_EQ(s.row_trimmed(24), "");
    EXPECT_EQ(s.cursor(), std::make_pair(24, 1));
}

TEST(LineEditor, CursorShownOnlyWhileEditing) {
    // With no Enter the script runs out in the middle of the entry, which leaves the editing state
    // on the screen to be examined.
    ScriptedConsole s("ab{Insert}");
    EXPECT_THROW(s.console.input_text(""), ProgramEnd);
    EXPECT_TRUE(s.screen().cursorVisible);
    EXPECT_TRUE(s.screen().insertMode);
    ScriptedConsole t("ab{Enter}");
    t.console.input_text("");
    EXPECT_FALSE(t.screen().cursorVisible);
}

TEST(LineEditor, CtrlCWritesBreakAndEnds) {
    ScriptedConsole s("12{Ctrl+C}");
    try {
        s.console.input_number("");
        FAIL();
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.reason(), ProgramEnd::Reason::Break);
    }
    // The message follows the typed text directly, with no line end between them.
    EXPECT_EQ(s.row_trimmed(1), "12*Break*");
}

// The + that cuts the pause short is not lost but becomes the first character of the entry.
TEST(LineEditor, KeysTypedDuringAPauseStartTheNextEntry) {
    ScriptedConsole s("{wait 0.5}+5{Enter}");
    s.console.pause(1);
    EXPECT_EQ(s.console.input_text(""), "+5");
}
