// The answer loop every section hands its problem to: three attempts at a
// typed number, the failure messages, the revealed answer, the continuation
// prompt and key, and clearing the way for the next problem.
#include <string>

#include "circles/sections.h"
#include "console/text_at.h"
#include "console/yes_no.h"

namespace circles {

using console::clear_rows;
using console::Console;
using console::LineEnd;
using console::print_at;

namespace {

constexpr int kAttempts = 3;
constexpr int kRevealColumn = 37;

// Right only when the typed value is the expected single-precision value
// itself: 3.50 is right for 3.5, 3.1416 is wrong for 3.14.
bool is_right(float entry, float expected) { return entry == expected; }

// Reads up to three entries; true when one of them is right.
bool read_answer(Console& console, const SectionLayout& layout, float expected) {
    print_at(console, layout.promptRow, layout.promptColumn, 15, "TYPE IN ?, PRESS ENTER");
    int messageColumn = 30;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        if (attempt == kAttempts) messageColumn = 35;
        console.set_color(14);
        console.locate(layout.promptRow, layout.inputColumn);
        const float entry = console.input_number("");
        if (is_right(entry, expected)) return true;

        print_at(console, layout.messageRow, messageColumn, 10,
                 attempt < kAttempts ? "INCORRECT , TRY AGAIN" : "INCORRECT");
        console.pause(2);
        console.locate(layout.promptRow, layout.inputColumn);
        console.print_text(std::string(11, ' '), LineEnd::Yes);
        console.locate(layout.messageRow, messageColumn);
        console.print_spaces(40);
    }
    return false;
}

void reveal_answer(Console& console, const DrillState& state) {
    console.locate(state.layout.messageRow, kRevealColumn);
    console.print_text("? = ");
    console.print_number(state.current.expectedAnswer, LineEnd::Yes);
}

// After a failure the propositions prompt shares the message row, so it
// moves right of the revealed answer.
void print_continuation_prompt(Console& console, const DrillState& state, bool right) {
    const int row = state.layout.continuationRow;
    if (right) {
        print_at(console, row, 30, 12, "ANOTHER PROBLEM (Y/N) ");
    } else if (state.menuSelection == kPropositions) {
        print_at(console, row, 50, 12, "ANOTHER PROBLEM (Y/N) ");
    } else {
        print_at(console, row, 30, 12, "ANOTHER PROBLEM (Y/N)");
    }
}

void clear_problem_area(Console& console, DrillState& state) {
    switch (state.menuSelection) {
        case kPropositions: clear_rows(console, 7, 23); break;
        case kCircumference: clear_rows(console, 6, 23); break;
        case kArcLength:
            for (const int row : state.current.markerRows) {
                console.locate(row, 3);
                console.print_text(" ", LineEnd::Yes);
            }
            clear_rows(console, 13, 23);
            state.current.markerRows.clear();
            break;
    }
}

// Keeps only the marker rows, which the markers' erasing still needs.
void discard_problem(DrillState& state) {
    CircleProblem emptied;
    emptied.markerRows = std::move(state.current.markerRows);
    state.current = std::move(emptied);
}

}  // namespace

AfterProblem run_answer_loop(Console& console, DrillState& state) {
    const bool right = read_answer(console, state.layout, state.current.expectedAnswer);
    console.set_color(14);
    if (!right) reveal_answer(console, state);
    print_continuation_prompt(console, state, right);
    if (state.menuSelection == kCircumference) {
        const std::string_view formula = state.current.formulaLine;
        print_at(console, kFormulaRow, result_column(formula), 14, state.current.resultText);
    }
    discard_problem(state);

    if (console::says_no(console.read_key())) {
        console.clear_screen();
        return AfterProblem::Menu;
    }
    ++state.dealPosition;
    if (state.dealPosition > kProblemsPerSection) {
        console.clear_screen();
        return AfterProblem::Menu;
    }
    clear_problem_area(console, state);
    return AfterProblem::NextProblem;
}

}  // namespace circles
