// The program's frame: start-up and palette, the instruction screen, the
// deal of the twenty problems, "ANOTHER PROBLEM (Y/N)" and the end.
#include "algebra/algebra.h"

#include <string>

#include "algebra/colours.h"
#include "algebra/problem_screen.h"
#include "algebra/problems.h"
#include "console/characters.h"
#include "console/text_at.h"
#include "console/yes_no.h"

namespace algebra {

using console::Console;
using console::LineEnd;
using console::print_at;

namespace {

const std::string kBlankMark = "?";
const std::string kSuperscriptTwo(1, console::kSuperscriptTwo);

void start_up(Console& console) {
    console.set_text_size(80, 25);
    console.clear_screen();
    console.caps_lock_on();
    console.set_palette(0, 49);  // slate blue background
    console.set_palette(1, 63);  // white
    console.set_palette(2, 38);  // orange
    console.set_palette(3, 36);  // bright red
    console.set_palette(4, 18);  // bright green
}

// Text at the cursor in an attribute on the background already set.
void print_here(Console& console, int attribute, const std::string& text, LineEnd lineEnd = LineEnd::No) {
    console.set_color(attribute);
    console.print_text(text, lineEnd);
}

// Shown once per run; the key that leaves it is read and dropped.
void show_instructions(Console& console) {
    console.set_background(kBackground);
    print_at(console, 2, 26, kWhite, "COMBINED ALGEBRAIC OPERATIONS");
    print_at(console, 3, 24, kWhite, console::repeated(console::kDoubleLine, 33));
    print_at(console, 5, 10, kWhite, "FOR THE FOLLOWING PROBLEM SET :");

    print_at(console, 7, 11, kWhite, "1) ", LineEnd::No);
    print_here(console, kBrightGreen, kBlankMark);
    print_here(console, kWhite, " REPRESENTS AN UNKNOWN + OR - NUMBER FOLLOWED BY A LITERAL.", LineEnd::Yes);

    // The worked example: X(X-1) = X² ?, and the term the blank stands for.
    print_at(console, 9, 28, kWhite, "X(X-1) = X" + kSuperscriptTwo + " ", LineEnd::No);
    print_here(console, kBrightGreen, kBlankMark, LineEnd::Yes);
    print_at(console, 9, 47, kBrightGreen, kBlankMark, LineEnd::No);
    print_here(console, kWhite, " = -X", LineEnd::Yes);

    print_at(console, 11, 11, kWhite, "2) TO RAISE A BASE TO A POWER, TYPE BASE FOLLOWED BY POWER NUMBER.");
    print_at(console, 13, 36, kYellow, "A" + kSuperscriptTwo + " = A2");
    print_at(console, 15, 35, kYellow, "2A" + kSuperscriptTwo + " = 2A2");
    print_at(console, 17, 32, kYellow, "2AX" + kSuperscriptTwo + "+B = 2AX2+B");
    print_at(console, 21, 29, kBrightGreen, "PRESS ANY KEY TO START");

    console.read_key();
    console.clear_screen();
}

// The question stands on a double rule across row 23; true when the student
// wants another problem.
bool another_problem(Console& console) {
    console.set_background(kBackground);
    print_at(console, 23, 20, kBrightRed, console::repeated(console::kDoubleLine, 42));
    return console::ask_yes_no(console, 23, 30, kWhite, " ANOTHER PROBLEM (Y/N) ");
}

}  // namespace

void run_algebra(Console& console) {
    start_up(console);
    show_instructions(console);

    console::Deck deck(kProblemCount);
    for (;;) {
        // Each pass deals all twenty once, in a fresh order.
        console.seed_random(console.clock_seconds());
        console.shuffle_deck(deck);
        for (int dealPosition = 1; dealPosition <= kProblemCount; ++dealPosition) {
            present_problem(console, algebra_problem(deck.entry(dealPosition)));
            if (!another_problem(console)) {
                console.clear_screen();
                console.reset_palette();
                console.set_color(kLightGrey);
                return;
            }
            console.clear_screen();
        }
    }
}

}  // namespace algebra
