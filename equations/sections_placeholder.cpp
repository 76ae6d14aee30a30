// Stand-ins until the sections are written: each shows nothing and returns.
#include "equations/sections.h"

namespace equations {

void draw_command_screen(console::Console&) {}
void solve_equation(console::Console&, Section, int) {}
void solve_word_problem(console::Console&, int) {}

}  // namespace equations
