// The solving screen that number and literal equations share: the statement
// in its panel, the header, and one step row per step on which the student
// types the command for that step. Commands are judged as texts; the results
// written beside them are the stored equations.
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

// Where the two sections differ on the solving screen.
struct SolvingLayout {
    int resultColumn;  // where step 1's result starts
    int barWidth;      // cells of the input bar on a step row
};

constexpr SolvingLayout kNumberLayout{40, 27};
constexpr SolvingLayout kLiteralLayout{43, 30};

constexpr int kFirstStepRow = 16;
constexpr int kCommandColumn = 33;
constexpr int kMessageColumn = 30;

int equals_position(std::string_view result) { return static_cast<int>(result.find('=')) + 1; }

// Every result stands with its "=" under the "=" of step 1's result.
int result_column(const EquationProblem& problem, int step, const SolvingLayout& layout) {
    return layout.resultColumn + equals_position(problem.steps[0].result) -
           equals_position(problem.steps[step - 1].result);
}

void print_header(Console& console, const EquationProblem& problem, std::string_view solveFor) {
    console.set_background(0);
    if (solveFor.empty()) {
        console.locate(14, 10);
        console.set_color(3);
        console.print_text("SOLUTION REQUIRES");
    } else {
        console.locate(14, 5);
        console.set_color(1);
        console.print_text("SOLVE FOR " + std::string(solveFor));
        console.set_color(3);
        console.print_text(" SOLUTION REQUIRES");
    }
    console.set_color(1);
    console.print_number(static_cast<float>(problem.stepCount));
    console.set_color(3);
    console.print_text("STEPS-----TYPE IN COMMAND, PRESS ENTER", LineEnd::Yes);
}

void print_result(Console& console, int row, int column, std::string_view result) {
    console.set_color(2, 1);
    print_at(console, row, column, result);
}

// One step on its row: up to three attempts, then the stored command and
// result if none of them was right.
void solve_step(Console& console, const EquationProblem& problem, int step, int row,
                const SolvingLayout& layout) {
    console.set_color(14, 0);
    console.locate(row, 23);
    console.print_text("STEP");
    console.print_number(static_cast<float>(step));
    console.print_text(") ");
    console.set_color(1);
    console.print_text(repeated(kFullBlock, layout.barWidth), LineEnd::Yes);

    const EquationStep& expected = problem.steps[step - 1];
    const int column = result_column(problem, step, layout);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        console.set_color(2, 1);
        console.locate(row, kCommandColumn);
        if (console.input_text("") == expected.command) {
            print_result(console, row, column, expected.result);
            return;
        }
        console.set_color(3, 0);
        print_at(console, row + 1, kMessageColumn, kFailureMessages[attempt - 1]);
        console.pause(1);
        console.set_color(1, 0);
        print_at(console, row, kCommandColumn, repeated(kFullBlock, layout.barWidth - 1));
        console.locate(row + 1, kMessageColumn);
        console.print_spaces(30);
    }
    console.set_color(2, 1);
    print_at(console, row, kCommandColumn, expected.command);
    print_result(console, row, column, expected.result);
}

void solve(Console& console, const EquationProblem& problem, std::string_view solveFor,
           const SolvingLayout& layout) {
    print_header(console, problem, solveFor);
    console.set_color(2, 1);
    console::print_centred(console, 11, problem.statement);
    for (int step = 1; step <= problem.stepCount; ++step) {
        solve_step(console, problem, step, kFirstStepRow + step - 1, layout);
    }
}

}  // namespace

void solve_equation(Console& console, Section section, int problemNumber) {
    console.draw_panel(10, 25, 12, 55, 1, 8);
    if (section == Section::Literal) {
        const LiteralProblem& problem = literal_problem(problemNumber);
        solve(console, problem.equation, problem.solveFor, kLiteralLayout);
    } else {
        solve(console, number_problem(problemNumber), "", kNumberLayout);
    }
}

}  // namespace equations
