// The three sections. Each start draws the section's fixed part of the
// screen; each next-problem entry sets the layout, takes the problem from
// the card at the deck position and puts it on the screen for the answer
// loop.
#pragma once

#include <string_view>

#include "circles/drill.h"

namespace circles {

void start_propositions(console::Console& console, DrillState& state);
void next_proposition(console::Console& console, DrillState& state);

void start_circumference(console::Console& console, DrillState& state);
void next_circumference(console::Console& console, DrillState& state);

void start_arc_length(console::Console& console, DrillState& state);
void next_arc_problem(console::Console& console, DrillState& state);

// Row 15 holds the formula line centred, and the result text right behind it:
// at the column nearest to length + (80 - length) / 2, which is not always
// the centred column plus the length, since each is rounded to even alone.
constexpr int kFormulaRow = 15;
int result_column(std::string_view formulaLine);

}  // namespace circles
