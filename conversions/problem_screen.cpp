/*
 * Plays one problem from its statement to the settled chain, writing at fixed cells. The order
 * matters because colours carry over: the fraction chain uses those the statement set, and the
 * entry band sets the background for the entries and their messages. Whether solved or not, the
 * problem ends with the expected entry in the chain.
 */
#include "conversions/problem_screen.h"

#include <string>

#include "console/text_at.h"
#include "conversions/colours.h"

namespace conversions {

using console::Console;
using console::LineEnd;
using console::print_at;

namespace {

constexpr int kAttempts = 4;
constexpr int kEntryRow = 39;
// The prompt starts at column 23 and has 12 characters, so the entry begins at 23 + 12 = 35;
// changing either moves this column.
constexpr int kEntryColumn = 35;  // just after the "UNKNOWN ? = " prompt

void show_statement(Console& console, const ConversionProblem& problem) {
    console.set_color(kWhite, kMagenta);
    print_at(console, 18, 7, problem.statementLine1);
    print_at(console, 20, 7, problem.statementLine2);
}

void show_fraction_chain(Console& console, const ConversionProblem& problem) {
    print_at(console, 26, 30, problem.upper1);
    print_at(console, 26, 44, problem.upper2);
    print_at(console, 26, 57, problem.upper3);
    // Nine characters from column 20 leave the cursor at column 29, where the bar text must start
    // to line up with its cells.
    print_at(console, 27, 20, "ANSWER = ", LineEnd::No);
    console.print_text(problem.bar, LineEnd::Yes);
    print_at(console, 28, 30, problem.lower1);
    print_at(console, 28, 44, problem.lower2);
}

// Background 8 leaves attribute 0 behind the blanks: a black band over
// columns 4-77 of rows 36-40 for the entry and its messages.
void draw_entry_band(Console& console) {
    console.set_color(kDarkGrey, kDarkGrey);
    for (int row = 36; row <= 40; ++row) {
        console.locate(row, 4);
        console.print_spaces(74);
    }
}

std::string read_entry(Console& console) {
    console.set_color(kWhite);
    print_at(console, 37, 5, "FOR UNKNOWN ", LineEnd::No);
    console.set_color(kYellow);
    console.print_text("? ");
    console.set_color(kWhite);
    console.print_text("TYPE NUMBER (SPACE) UNIT OF MEASURE ,PRESS ENTER", LineEnd::Yes);
    console.set_color(kYellow);
    console.locate(kEntryRow, 23);
    return console.input_text("UNKNOWN ? = ");
}

// Up to four entries; true when one of them was the expected entry. After
// the fourth wrong one the expected entry is written over its beginning.
bool judge_entries(Console& console, const ConversionProblem& problem) {
    for (int failures = 0;;) {
        // The match is exact, including case and blanks: "304.80 MM" fails where "304.8 MM" is
        // expected.
        if (read_entry(console) == problem.expectedEntry) return true;
        ++failures;
        if (failures == kAttempts) {
            print_at(console, kEntryRow, kEntryColumn, problem.expectedEntry, LineEnd::No);
            return false;
        }
        print_at(console, kEntryRow, 43, "INCORRECT,TRY AGAIN");
        console.pause(2);
        console.locate(kEntryRow, kEntryColumn);
        // Blanks columns 35-64, which takes in the message at 43-61.
        console.print_spaces(30);
    }
}

void show_settled_chain(Console& console, const ConversionProblem& problem) {
    // The entry band changed the background, so magenta must be set again before writing on the
    // panel.
    console.set_color(kWhite, kMagenta);
    print_at(console, problem.answerRow, problem.answerColumn, problem.expectedEntry);
    console.set_color(kYellow);
    print_at(console, 30, 27, "=  ", LineEnd::No);
    console.print_text(problem.result, LineEnd::Yes);
}

}  // namespace

void present_problem(Console& console, const ConversionProblem& problem) {
    show_statement(console, problem);
    show_fraction_chain(console, problem);
    draw_entry_band(console);
    // The praise is written before the settled chain changes the background, so it stands on the
    // band's black.
    if (judge_entries(console, problem)) {
        console.set_color(kLightGreen);
        print_at(console, kEntryRow, 50, "CORRECT");
    }
    show_settled_chain(console, problem);
    console.set_color(kLightGreen);
    print_at(console, 33, 30, "ANOTHER PROBLEM (Y/N)");
}

}  // namespace conversions
