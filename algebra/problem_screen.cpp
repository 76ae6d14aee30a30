// The problem panel, the answer bar with its three attempts, and the
// solution line written out below.
#include "algebra/problem_screen.h"

#include "algebra/colours.h"
#include "console/characters.h"
#include "console/text_at.h"

namespace algebra {

using console::Console;
using console::LineEnd;
using console::print_at;

namespace {

constexpr int kMaxAttempts = 3;
constexpr int kPauseSeconds = 2;
constexpr int kAnswerRow = 8;
constexpr int kAnswerColumn = 52;
constexpr int kMessageRow = 10;
constexpr int kMessageColumn = 30;
constexpr int kSolutionRowRight = 10;
constexpr int kSolutionRowShown = 12;  // below the term shown after three misses

constexpr char kBlankMark = '?';

std::string blocks(int count) { return console::repeated(console::kFullBlock, count); }

void draw_problem_line(Console& console, const AlgebraProblem& problem) {
    console.draw_panel(2, 5, 4, 75, kWhite, kDarkGrey);
    // The line sits a little left of centre, leaving room for the form.
    const int column = console::centred_column(problem.expression.size() + 8);
    console.set_color(kBrightRed, kWhite);
    print_at(console, 3, column, problem.expression, LineEnd::No);
    const std::string blank(1, kBlankMark);
    switch (problem.form) {
        case BlankForm::BlankThenFirst:
            console.set_color(kDarkGrey);
            console.print_text(blank + " ");
            console.set_color(kBrightRed);
            console.print_text(problem.givenFirst, LineEnd::Yes);
            break;
        case BlankForm::FirstThenBlank:
            console.print_text(std::string(problem.givenFirst) + " ");
            console.set_color(kDarkGrey);
            console.print_text(blank, LineEnd::Yes);
            break;
        case BlankForm::FirstSecondBlank:
            console.print_text(std::string(problem.givenFirst) + std::string(problem.givenSecond) + " ");
            console.set_color(kDarkGrey);
            console.print_text(blank, LineEnd::Yes);
            break;
    }
}

void draw_answer_prompt(Console& console) {
    console.set_color(kYellow, kBackground);
    print_at(console, kAnswerRow, 26, "TYPE IN ", LineEnd::No);
    console.set_color(kBrightGreen);
    console.print_text(std::string(1, kBlankMark));
    console.set_color(kYellow);
    console.print_text(", PRESS ENTER  ");
    console.set_color(kWhite);
    console.print_text(blocks(8), LineEnd::Yes);
}

// The message stays for the pause, then the typed text and the message go.
// The refill covers seven cells from the typing column, one past the bar.
void show_try_again(Console& console) {
    console.set_color(kBrightGreen, kBackground);
    print_at(console, kMessageRow, kMessageColumn, "INCORRECT , TRY AGAIN");
    console.pause(kPauseSeconds);
    console.set_color(kWhite, kBackground);
    print_at(console, kAnswerRow, kAnswerColumn, blocks(7));
    print_at(console, kMessageRow, kMessageColumn, std::string(40, ' '), LineEnd::No);
}

}  // namespace

std::string solution_line(const AlgebraProblem& problem) {
    std::string line(problem.expression);
    switch (problem.form) {
        case BlankForm::BlankThenFirst: line.append(problem.answerShown).append(problem.givenFirst); break;
        case BlankForm::FirstThenBlank: line.append(problem.givenFirst).append(problem.answerShown); break;
        case BlankForm::FirstSecondBlank:
            line.append(problem.givenFirst).append(problem.givenSecond).append(problem.answerShown);
            break;
    }
    return line;
}

void present_problem(Console& console, const AlgebraProblem& problem) {
    draw_problem_line(console, problem);
    draw_answer_prompt(console);

    // Typed text must match the stored term exactly: sign, case and the
    // digit form of powers included.
    bool answered = false;
    int solutionRow = kSolutionRowShown;
    for (int attempt = 1; attempt <= kMaxAttempts && !answered; ++attempt) {
        console.set_color(kBrightRed, kWhite);
        console.locate(kAnswerRow, kAnswerColumn);
        answered = console.input_text("") == problem.answer;
        if (answered) {
            solutionRow = kSolutionRowRight;
        } else if (attempt < kMaxAttempts) {
            show_try_again(console);
        }
    }

    console.set_color(kWhite, kBackground);
    if (!answered) {
        print_at(console, kMessageRow, 38, kBrightGreen, std::string(1, kBlankMark), LineEnd::No);
        console.set_color(kWhite);
        console.print_text(" = " + std::string(problem.answer), LineEnd::Yes);
    }
    console::print_centred(console, solutionRow, solution_line(problem));
}

}  // namespace algebra
