// One problem below the laws header: figure, statement, the equation with
// its blank, three attempts judged as text, and the worked solution.
#include <string>

#include "console/figure.h"
#include "console/text_at.h"
#include "triangles/drill.h"
#include "triangles/texts.h"

namespace triangles {

using console::Console;
using console::LineEnd;
using console::print_at;
using console::print_centred;

namespace {

constexpr int kAttempts = 3;
constexpr int kPromptRow = 18;
constexpr int kMessageRow = 20;

// Writes the law and the prompt centred together on row 18 and returns the
// column after them, where the answer's prompt blank goes.
int show_prompt_line(Console& console, Law law) {
    const std::string_view lawText = law_text(law);
    const std::size_t length = lawText.size() + kPromptText.size();
    const int column = console::centred_column(length);
    print_at(console, kPromptRow, column, 12, lawText, LineEnd::No);
    console.set_color(14);
    console.print_text(kPromptText, LineEnd::Yes);
    return column + static_cast<int>(length);
}

// Up to three entries; true when one of them is the expected entry.
bool read_answers(Console& console, const TriangleProblem& problem, int inputColumn) {
    int messageColumn = 30;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        if (attempt == kAttempts) messageColumn = 35;
        console.set_color(12);
        console.locate(kPromptRow, inputColumn);
        // Compared as typed: "21.0" or "021" is not "21".
        if (console.input_text(" ") == problem.expectedEntry) return true;

        print_at(console, kMessageRow, messageColumn, 2,
                 kFailureMessages[static_cast<std::size_t>(attempt - 1)]);
        console.pause(1);
        // Only the prompt blank and the first ten characters are erased; a
        // longer entry leaves its tail until the rows are cleared.
        console.locate(kPromptRow, inputColumn);
        console.print_text(std::string(11, ' '), LineEnd::Yes);
        console.locate(kMessageRow, messageColumn);
        console.print_spaces(40);
    }
    return false;
}

}  // namespace

void present_problem(Console& console, DrillState& state, int number) {
    const TriangleProblem& problem = triangle_problem(number);
    console::draw_figure(console, problem.figure, state.labelColour);

    print_at(console, 7, 4, 15, problem.statementLine1);
    print_at(console, 8, 4, problem.statementLine2);
    print_centred(console, 16, problem.equationLine);

    const int inputColumn = show_prompt_line(console, problem.law) + 1;
    const bool answered = read_answers(console, problem, inputColumn);

    console.set_color(12);
    if (!answered) {
        // Where a typed entry would have begun, after the prompt blank.
        print_at(console, kPromptRow, inputColumn + 1, problem.expectedEntry);
    }
    console.set_color(15);
    print_centred(console, kMessageRow, problem.solutionLine);
    if (problem.rootSign) {
        // No colour of its own: it takes the drawing colour the figure left.
        console.draw(std::string("BM205,280") + std::string(kRootSign));
    }
}

}  // namespace triangles
