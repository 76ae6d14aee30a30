// The arc length and angles section: the principle list in rows 2-11, then
// each problem marks its principles, draws its figure around the circle at
// (320,230) and states itself in rows 13-14.
#include "circles/principles.h"
#include "circles/sections.h"
#include "console/characters.h"
#include "console/figure.h"
#include "console/text_at.h"

namespace circles {

using console::Console;
using console::print_at;

namespace {

constexpr SectionLayout kLayout{20, 30, 53, 21, 23};

// The first two rows are placed; each later row follows the line end of the
// row before and is indented by tabbing.
void print_principle_list(Console& console) {
    console.set_color(15);
    for (const PrincipleRow& row : arc_principle_list()) {
        if (row.row <= 3) {
            console.locate(row.row, row.column);
        } else {
            console.tab_to(row.column);
        }
        console.print_text(row.text, console::LineEnd::Yes);
    }
}

}  // namespace

void start_arc_length(Console& console, DrillState&) { print_principle_list(console); }

void next_arc_problem(Console& console, DrillState& state) {
    state.layout = kLayout;
    state.current = arc_problem(state.deck.entry(state.dealPosition));
    const CircleProblem& problem = state.current;
    console::draw_figure(console, problem.figure, state.labelColour);
    print_at(console, 13, 4, 14, problem.statementLines[0]);
    print_at(console, 14, 4, 14, problem.statementLines[1]);
    const std::string_view marker(&console::kPointer, 1);
    for (const int row : problem.markerRows) print_at(console, row, 3, 14, marker);
    console.draw_circle(320, 230, 40, 15);
}

}  // namespace circles
