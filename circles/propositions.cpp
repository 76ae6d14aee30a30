// The propositions section: the labelled circle at the top, then each
// problem's figure around the circle at (320,165), its statement and the
// principles that solve it.
#include <string>

#include "circles/principles.h"
#include "circles/sections.h"
#include "console/characters.h"
#include "console/figure.h"
#include "console/text_at.h"

namespace circles {

using console::Arc;
using console::Console;
using console::print_at;

namespace {

constexpr SectionLayout kLayout{22, 28, 52, 23, 23};

// A circle with its parts named, in rows 1-6; it stays for the whole visit.
// The arcs are drawn twice, one pixel apart, for a thicker outline.
const Figure& intro_figure() {
    static const Figure figure = {
        Circle{{320, 40}, 45, 15, Arc{1.9f, 0.4f}, {}},
        Circle{{320, 40}, 44, 15, Arc{1.9f, 0.4f}, {}},
        Circle{{320, 40}, 45, 12, Arc{0.4f, 1.9f}, {}},
        Circle{{320, 40}, 44, 12, Arc{0.4f, 1.9f}, {}},
        DrawString{"C15BM306,12M+52,+15C10BM275,40R90C14BM320,40D32"},
        DrawString{"C12BM385,8L30G5"},
        TextLabel{1, 50, 12, "ARC"},
        TextLabel{3, 55, 15, "CHORD"},
        DrawString{"C15BM345,23F12R65"},
        TextLabel{2, 25, 10, "DIAMETER"},
        DrawString{"C10BM262,23R25F15"},
        TextLabel{4, 27, 14, "RADIUS"},
        DrawString{"C14BM262,51R50F3"},
        DrawString{"C11BM270,73R100 E5"},
        TextLabel{5, 49, 11, "TANGENT"},
    };
    return figure;
}

void print_hint_heading(Console& console) {
    const std::string rule = console::repeated(console::kDoubleLine, 9);
    console.locate(17, 8);
    console.set_color(15);
    console.print_text(rule);
    console.set_color(10);
    console.print_text(" GEOMETRIC PRINCIPLES REQUIRED TO SOLVE PROBLEM ");
    console.set_color(15);
    console.print_text(rule, console::LineEnd::Yes);
}

// The hints from row 18 on, numbered in order; a two-row principle takes
// the row below for its second row, unnumbered.
void print_hints(Console& console, const std::array<int, 3>& hints) {
    if (hints[0] == kRightTrianglePrinciple) {
        const Principle& rightTriangle = principle(kRightTrianglePrinciple);
        print_at(console, 18, 7, 15, rightTriangle.firstRow);
        print_at(console, 19, 10, 15, rightTriangle.secondRow);
        return;
    }
    int row = 18;
    int hintNumber = 0;
    for (const int number : hints) {
        if (number == 0) continue;
        const Principle& hint = principle(number);
        print_at(console, row++, 7, 15, std::to_string(++hintNumber) + ") " + std::string(hint.firstRow));
        if (!hint.secondRow.empty()) print_at(console, row++, 7, 15, hint.secondRow);
    }
}

}  // namespace

void start_propositions(Console& console, DrillState& state) {
    console::draw_figure(console, intro_figure(), state.labelColour);
}

void next_proposition(Console& console, DrillState& state) {
    state.layout = kLayout;
    state.current = proposition_problem(state.deck.entry(state.dealPosition));
    const CircleProblem& problem = state.current;
    console::draw_figure(console, problem.figure, state.labelColour);
    console.set_color(15);
    console.draw_circle(320, 165, 41, 15);
    for (int line = 0; line < 3; ++line) print_at(console, 7 + line, 3, 15, problem.statementLines[line]);
    print_hint_heading(console);
    print_hints(console, problem.hintPrinciples);
}

}  // namespace circles
