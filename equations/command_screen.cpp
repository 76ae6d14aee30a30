// The command list shown above the number and literal equations: a framed
// heading and the eight commands with their meanings.
#include <string_view>

#include "equations/sections.h"

namespace equations {

using console::LineEnd;

namespace {

struct CommandLine {
    int row;
    int column;
    std::string_view command;
    std::string_view meaning;
};

// Command and meaning share one row: the meaning starts wherever the cursor stops after the
// command, so its text brings its own leading space.
void print_command(console::Console& console, const CommandLine& line) {
    console.set_color(1, 0);
    console.locate(line.row, line.column);
    console.print_text(line.command);
    console.set_color(14);
    console.print_text(line.meaning, LineEnd::Yes);
}

}  // namespace

// Has to stay above row 10, because the caller draws this once per section and clears only rows
// 10-23 between problems.
void draw_command_screen(console::Console& console, Section section) {
    console.draw_panel(2, 2, 4, 78, 1, 8);
    console.set_color(2, 1);
    console.locate(3, 4);
    console.print_text("USE THE FOLLOWING COMMANDS IN THE PROPER ORDER TO SOLVE THE GIVEN EQUATION",
                       LineEnd::Yes);

    const std::string_view combine =
        section == Section::Literal ? " = COMBINE UNKNOWN TERMS" : " = COMBINE LIKE TERMS";
    // Single-letter commands start one column further right than the two-character ones, which
    // keeps the equals signs in line: "X?" at 6 and "C" at 7 both put "=" at column 9.
    const CommandLine lines[] = {
        {6, 6, "X?", " = MULTIPLY BOTH SIDES BY ?"},
        {6, 48, "/?", " = DIVIDE BOTH SIDES BY ?"},
        {7, 6, "+?", " = ADD ? TO BOTH SIDES"},
        {7, 48, "-?", " = SUBTRACT ? FROM BOTH SIDES"},
        {8, 7, "C", combine},
        {9, 7, "R", " = TAKE SQUARE ROOT OF BOTH SIDES"},
        {8, 49, "E", " = EXPAND ALL PARENTHESES"},
        {9, 49, "S", " = SQUARE BOTH SIDES"},
    };
    for (const CommandLine& line : lines) print_command(console, line);
}

}  // namespace equations
