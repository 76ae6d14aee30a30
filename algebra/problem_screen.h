// One problem on the screen: its panel, the simplified form with the blank,
// three attempts at the blank's term, and the solution line.
#pragma once

#include <string>

#include "algebra/problems.h"
#include "console/console.h"

namespace algebra {

// Expects a cleared screen; returns once the solution line is written.
void present_problem(console::Console& console, const AlgebraProblem& problem);

// The simplified equation in full: the expression followed by the
// simplified form with the blank's term in its place.
std::string solution_line(const AlgebraProblem& problem);

}  // namespace algebra
