// The word problems: a statement in a panel, the equation that expresses it
// with one term written "?", and three attempts at typing that term.
#include <string>

#include "console/characters.h"
#include "console/text_at.h"
#include "equations/messages.h"
#include "equations/problems.h"
#include "equations/sections.h"

namespace equations {

using console::Console;
using console::kFullBlock;
using console::LineEnd;
using console::print_at;
using console::repeated;

namespace {

constexpr int kEntryRow = 12;
constexpr int kEntryColumn = 40;
constexpr int kMessageRow = 14;

// The prompt is 24 characters from column 15, so the bar fills columns 39-64 and typing starts at
// 40, one cell inside it.
void draw_problem(Console& console, const WordProblem& problem) {
    console.set_color(14, 0);
    print_at(console, 2, 15, "EXPRESS EACH OF THE FOLLOWING WORD PROBLEMS AS EQUATIONS");
    console::print_centred(console, 9, problem.equationTemplate);
    print_at(console, kEntryRow, 15, 3, "TYPE IN ?, PRESS ENTER  ", LineEnd::No);
    console.set_color(1);
    console.print_text(repeated(kFullBlock, 26), LineEnd::Yes);
    console.set_color(2, 1);
    print_at(console, 5, 3, problem.line1);
    print_at(console, 6, 3, problem.line2);
}

}  // namespace

void solve_word_problem(Console& console, int problemNumber) {
    // The panel goes first, since both statement lines are printed inside it on rows 5 and 6.
    console.draw_panel(4, 2, 7, 78, 1, 8);
    const WordProblem& problem = word_problem(problemNumber);
    draw_problem(console, problem);

    int messageColumn = 30;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // The last message is shorter and stands further right.
        if (attempt == 3) messageColumn = 36;
        console.set_color(2, 1);
        console.locate(kEntryRow, kEntryColumn);
        // The entry must match the stored text exactly: for problem 1 "3N" passes and "N3" does
        // not, though equal in algebra. A right answer returns at once, skipping the reveal below.
        if (console.input_text("") == problem.answer) return;

        console.set_color(14, 0);
        print_at(console, kMessageRow, messageColumn, kFailureMessages[attempt - 1]);
        console.set_color(1);
        console.pause(1);
        print_at(console, kEntryRow, kEntryColumn, repeated(kFullBlock, 23));
        console.locate(kMessageRow, messageColumn);
        // Twenty cells are exactly the length of "INCORRECT, TRY AGAIN", so the longest message is
        // wiped whole.
        console.print_spaces(20);
    }
    // Reached only after three misses; the answer is written over the repainted bar, as "? = 3N"
    // for problem 1.
    console.set_color(2, 1);
    print_at(console, kEntryRow, kEntryColumn, "? = " + std::string(problem.answer));
}

}  // namespace equations
