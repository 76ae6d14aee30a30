// What the menu hands over to: the command screen and the three sections.
// Each section presents one problem and returns when it is finished, before
// "ANOTHER PROBLEM (Y/N)" is asked.
#pragma once

#include "console/console.h"

namespace equations {

enum class Section { Number = 1, Literal = 2, Word = 3 };

// The list of commands above the number and literal problems; its "C" line
// reads differently in the two sections.
void draw_command_screen(console::Console& console, Section section);
// Number or literal equation, by its problem number 1-15, solved below the
// command list.
void solve_equation(console::Console& console, Section section, int problemNumber);
// Word problem by its problem number 1-15, on a cleared screen.
void solve_word_problem(console::Console& console, int problemNumber);

}  // namespace equations
