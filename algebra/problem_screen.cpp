// The problem panel, the answer bar with its three attempts, and the
// solution line written out below.
#include "algebra/problem_screen.h"

namespace algebra {

using console::Console;
using console::LineEnd;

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
constexpr char kFullBlock = static_cast<char>(219);

// Attributes under the program's palette.
constexpr int kBackground = 0;
constexpr int kWhite = 1;
constexpr int kBrightRed = 3;
constexpr int kBrightGreen = 4;
constexpr int kDarkGrey = 8;
constexpr int kYellow = 14;

std::string blocks(int count) { return std::string(static_cast<std::size_t>(count), kFullBlock); }

// numerator / 2 to the nearest integer, halves to the even neighbour.
int half_rounded_to_even(int numerator) {
    const int down = numerator >= 0 ? numerator / 2 : -((1 - numerator) / 2);
    if (numerator % 2 == 0) return down;
    return down % 2 == 0 ? down : down + 1;
}

// Centred on the 80 columns.
int centred_column(std::size_t length) { return half_rounded_to_even(80 - static_cast<int>(length)); }

void draw_problem_line(Console& console, const AlgebraProblem& problem) {
    console.draw_panel(2, 5, 4, 75, kWhite, kDarkGrey);
    // The line sits a little left of centre, leaving room for the form.
    const int column = half_rounded_to_even(80 - static_cast<int>(problem.expression.size()) - 8);
    console.set_color(kBrightRed, kWhite);
    console.locate(3, column);
    console.print_text(problem.expression);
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
    console.locate(kAnswerRow, 26);
    console.print_text("TYPE IN ");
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
    console.locate(kMessageRow, kMessageColumn);
    console.print_text("INCORRECT , TRY AGAIN", LineEnd::Yes);
    console.pause(kPauseSeconds);
    console.set_color(kWhite, kBackground);
    console.locate(kAnswerRow, kAnswerColumn);
    console.print_text(blocks(7), LineEnd::Yes);
    console.locate(kMessageRow, kMessageColumn);
    console.print_text(std::string(40, ' '));
}

}  // namespace

std::string solution_line(const AlgebraProblem& problem) {
    std::string line(problem.expression);
    switch (problem.form) {
        case BlankForm::BlankThenFirst:
            line.append(problem.answerShown).append(problem.givenFirst);
            break;
        case BlankForm::FirstThenBlank:
            line.append(problem.givenFirst).append(problem.answerShown);
            break;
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
        console.locate(kMessageRow, 38);
        console.set_color(kBrightGreen);
        console.print_text(std::string(1, kBlankMark));
        console.set_color(kWhite);
        console.print_text(" = " + std::string(problem.answer), LineEnd::Yes);
    }
    const std::string line = solution_line(problem);
    console.locate(solutionRow, centred_column(line.size()));
    console.print_text(line, LineEnd::Yes);
}

}  // namespace algebra
