// Equations with one unknown: number and literal equations solved step by
// step with typed commands, and word problems written as equations.
#pragma once

#include "console/console.h"

namespace equations {

void run_equations(console::Console& console);

}  // namespace equations
