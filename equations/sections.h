// What the menu hands over to: the command screen and the three sections.
// Each section presents one problem and returns when it is finished, before
// "ANOTHER PROBLEM (Y/N)" is asked.
#pragma once

#include "console/console.h"

namespace equations {

enum class Section { Number = 1, Literal = 2, Word = 3 };

// The code page 437 superscript two that squares are written with.
constexpr char kSuperscriptTwo = static_cast<char>(253);

void draw_command_screen(console::Console& console);
// Number or literal equation, by its problem number 1-15.
void solve_equation(console::Console& console, Section section, int problemNumber);
void solve_word_problem(console::Console& console, int problemNumber);

}  // namespace equations
