// The word problems: a statement in a panel, the equation that expresses it
// with one term written "?", and three attempts at typing that term.
#include <string>

#include "equations/problems.h"
#include "equations/screen_text.h"
#include "equations/sections.h"

namespace equations {

using console::Console;
using console::LineEnd;

namespace {

constexpr int kEntryRow = 12;
constexpr int kEntryColumn = 40;
constexpr int kMessageRow = 14;

void draw_problem(Console& console, const WordProblem& problem) {
    console.set_color(14, 0);
    console.locate(2, 15);
    console.print_text("EXPRESS EACH OF THE FOLLOWING WORD PROBLEMS AS EQUATIONS", LineEnd::Yes);
    console.locate(9, centred_column(problem.equationTemplate.size()));
    console.print_text(problem.equationTemplate, LineEnd::Yes);
    console.set_color(3);
    console.locate(kEntryRow, 15);
    console.print_text("TYPE IN ?, PRESS ENTER  ");
    console.set_color(1);
    console.print_text(repeated(kFullBlock, 26), LineEnd::Yes);
    console.set_color(2, 1);
    console.locate(5, 3);
    console.print_text(problem.line1, LineEnd::Yes);
    console.locate(6, 3);
    console.print_text(problem.line2, LineEnd::Yes);
}

}  // namespace

void solve_word_problem(Console& console, int problemNumber) {
    console.draw_panel(4, 2, 7, 78, 1, 8);
    const WordProblem& problem = word_problem(problemNumber);
    draw_problem(console, problem);

    int messageColumn = 30;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // The last message is shorter and stands further right.
        if (attempt == 3) messageColumn = 36;
        console.set_color(2, 1);
        console.locate(kEntryRow, kEntryColumn);
        if (console.input_text("") == problem.answer) return;

        console.set_color(14, 0);
        console.locate(kMessageRow, messageColumn);
        console.print_text(kFailureMessages[attempt - 1], LineEnd::Yes);
        console.set_color(1);
        console.pause(1);
        console.locate(kEntryRow, kEntryColumn);
        console.print_text(repeated(kFullBlock, 23), LineEnd::Yes);
        console.locate(kMessageRow, messageColumn);
        console.print_spaces(20);
    }
    console.set_color(2, 1);
    console.locate(kEntryRow, kEntryColumn);
    console.print_text("? = " + std::string(problem.answer), LineEnd::Yes);
}

}  // namespace equations
