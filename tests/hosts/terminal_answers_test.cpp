// The terminal's answers to the start-up queries, read out of what comes
// back with any keys typed meanwhile.
#include "hosts/terminal/terminal_answers.h"

#include <gtest/gtest.h>

namespace {

using hosts::PixelSize;
using hosts::TerminalAnswers;

struct AnswerCase {
    const char* name;
    const char* bytes;
    const char* rest;  // what is left for the keyboard
    bool attributes, sixel, keyboardProtocol, directColour;
    PixelSize cell, textArea;
};

class TerminalAnswersTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(TerminalAnswersTest, AnswersComeOutKeysStay) {
    const AnswerCase& c = GetParam();
    TerminalAnswers answers;
    EXPECT_EQ(hosts::take_answers(c.bytes, answers), c.rest);
    EXPECT_EQ(answers.attributes, c.attributes);
    EXPECT_EQ(answers.sixel, c.sixel);
    EXPECT_EQ(answers.keyboardProtocol, c.keyboardProtocol);
    EXPECT_EQ(answers.directColour, c.directColour);
    EXPECT_EQ(answers.cell.width, c.cell.width);
    EXPECT_EQ(answers.cell.height, c.cell.height);
    EXPECT_EQ(answers.textArea.width, c.textArea.width);
    EXPECT_EQ(answers.textArea.height, c.textArea.height);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, TerminalAnswersTest,
    ::testing::Values(
        // A sixel terminal that keeps its window sizes to itself.
        AnswerCase{"SixelWithColourEcho",
                   "\x1bP1$r0;48:2::1:2:3m\x1b\\\x1b[?63;1;2;4;6;9;15;16;22;28c",
                   "",
                   true,
                   true,
                   false,
                   true,
                   {},
                   {}},
        // Every answer, with keys typed between them; 22 is not 4.
        AnswerCase{"KeysBetweenAnswers",
                   "a\x1b[?1u\x1b[6;20;10tb\x1b[4;480;800t\x1b[A\x1b[?62;22c",
                   "ab\x1b[A",
                   true,
                   false,
                   true,
                   false,
                   {10, 20},
                   {800, 480}},
        AnswerCase{"ColourEchoWithSemicolons",
                   "\x1bP1$r0;48;2;1;2;3m\x1b\\\x1b[?1;2c",
                   "",
                   true,
                   false,
                   false,
                   true,
                   {},
                   {}},
        // The rendition asked for is not known, or came back changed.
        AnswerCase{"ColourRefused",
                   "\x1bP0$r\x1b\\\x1bP1$r0;48;5;16m\x1b\\\x1b[?6c",
                   "",
                   true,
                   false,
                   false,
                   false,
                   {},
                   {}},
        // An Esc key and the start of an answer still coming.
        AnswerCase{"CutOff", "\x1bx\x1b[?6", "\x1bx\x1b[?6", false, false, false, false, {}, {}},
        // A report of some other size is left alone.
        AnswerCase{
            "OtherWindowReport", "\x1b[8;24;80t", "\x1b[8;24;80t", false, false, false, false, {}, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TerminalAnswers, QueriesEndWithTheAttributesAndAskColourOnlyWhenTold) {
    EXPECT_EQ(hosts::terminal_queries(false), "\x1b[16t\x1b[14t\x1b[?u\x1b[c");
    EXPECT_EQ(hosts::terminal_queries(true),
              "\x1b[16t\x1b[14t\x1b[?u\x1b[48;2;1;2;3m\x1bP$qm\x1b\\\x1b[0m\x1b[c");
}

TEST(TerminalAnswers, CellSizeFromTheBestSourceThere) {
    TerminalAnswers answers;
    // The system's pixel size (a border of two pixels included) over 120x45 cells.
    EXPECT_EQ(hosts::cell_size(answers, {724, 589}, 120, 45).width, 6);
    EXPECT_EQ(hosts::cell_size(answers, {724, 589}, 120, 45).height, 13);
    EXPECT_FALSE(hosts::cell_size(answers, {}, 120, 45).known());
    answers.textArea = {1000, 500};
    EXPECT_EQ(hosts::cell_size(answers, {724, 589}, 100, 25).height, 20);
    answers.cell = {9, 18};
    EXPECT_EQ(hosts::cell_size(answers, {724, 589}, 100, 25).width, 9);
}

}  // namespace
