// The circumference section: the formula header in rows 2-4, then each
// problem's figure, statement and the formula line with its blank.
#include <cmath>
#include <string>

#include "circles/sections.h"
#include "console/characters.h"
#include "console/figure.h"
#include "console/text_at.h"

namespace circles {

using console::Console;
using console::print_at;

namespace {

constexpr SectionLayout kLayout{17, 30, 54, 19, 21};

// The nearest column, a half going to the even one.
int nearest_column(float column) { return static_cast<int>(std::nearbyint(column)); }

}  // namespace

int result_column(std::string_view formulaLine) {
    const float length = static_cast<float>(formulaLine.size());
    return nearest_column(length + (80 - length) * 0.5f);
}

void start_circumference(Console& console, DrillState& state) {
    state.layout = kLayout;
    const std::string rule = console::repeated(console::kDoubleLine, 60);
    print_at(console, 2, 10, 14, rule);
    print_at(console, 4, 10, 14, rule);
    const std::string pi(1, console::kPi);
    print_at(console, 3, 18, 15, "CIRCUMFERENCE = " + pi + "D = 2" + pi + "R    WHERE " + pi + " = 3.1416");
}

void next_circumference(Console& console, DrillState& state) {
    console.set_color(15);
    state.current = circumference_problem(state.deck.entry(state.dealPosition));
    const CircleProblem& problem = state.current;
    console::draw_figure(console, problem.figure, state.labelColour);
    for (int line = 0; line < 3; ++line) print_at(console, 6 + line, 5, 15, problem.statementLines[line]);
    console.set_color(14);
    console::print_centred(console, kFormulaRow, problem.formulaLine);
}

}  // namespace circles
