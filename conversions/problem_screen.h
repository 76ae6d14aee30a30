// One problem in the magenta problem panel: statement, fraction chain, four
// attempts at the unknown, then the settled chain and the question.
#pragma once

#include "console/console.h"
#include "conversions/problems.h"

namespace conversions {

// Expects the problem panel to be drawn already. Returns once "ANOTHER
// PROBLEM (Y/N)" is on the screen; the key for it is the caller's to read.
void present_problem(console::Console& console, const ConversionProblem& problem);

}  // namespace conversions
