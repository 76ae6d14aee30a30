// The program's frame: start-up, the menu with its shuffle, the exponent help
// screen, the "ANOTHER PROBLEM (Y/N)" question and the end.
#include "equations/equations.h"

#include <string>

#include "console/characters.h"
#include "console/number_parse.h"
#include "console/text_at.h"
#include "console/yes_no.h"
#include "equations/problems.h"
#include "equations/sections.h"

namespace equations {

using console::Console;
using console::kDoubleLine;
using console::LineEnd;
using console::print_at;
using console::repeated;

namespace {

void start_up(Console& console) {
    console.set_text_size(80, 25);
    console.clear_screen();
    console.caps_lock_on();
    console.set_palette(0, 49);  // slate blue background
    console.set_palette(1, 63);  // white
    console.set_palette(2, 36);  // bright red
    console.set_palette(3, 18);  // bright green
}

void draw_menu(Console& console) {
    console.set_background(0);
    print_at(console, 2, 27, 1, "EQUATIONS WITH ONE UNKNOWN");
    print_at(console, 3, 25, 1, repeated(kDoubleLine, 30));
    print_at(console, 7, 28, 1, "1) SOLVING NUMBER EQUATIONS");
    print_at(console, 9, 28, 1, "2) SOLVING LITERAL EQUATIONS");
    print_at(console, 11, 28, 1, "3) WORD PROBLEMS");
    print_at(console, 13, 28, 3, "4) EXIT PROGRAM");
    print_at(console, 5, 27, 14, "ENTER YOUR SELECTION (1-4) ", LineEnd::No);
}

// The menu offers 1-4 only; any other key is passed over until one of them
// comes, so a stray key never starts a section that does not exist.
int read_selection(Console& console) {
    for (;;) {
        const float value = console::value_of(console.read_key());
        if (value >= 1 && value <= 4) return static_cast<int>(value);
    }
}

void show_exponent_help(Console& console) {
    console.set_background(0);
    print_at(console, 2, 3, 1, "WHEN TYPING IN UNKNOWNS RAISED TO A POWER, ENTER BASE FOLLOWED BY EXPONENT");
    print_at(console, 4, 33, std::string("X") + console::kSuperscriptTwo + "  BECOMES X2");
    print_at(console, 6, 30, 3, "PRESS ANY KEY TO CONTINUE");
    console.read_key();
    console.clear_screen();
}

// The question stands on a double rule across row 23; true when the student
// asks for another problem.
bool another_problem(Console& console) {
    console.set_background(0);
    print_at(console, 23, 20, 3, repeated(kDoubleLine, 42));
    return console::ask_yes_no(console, 23, 30, 1, " ANOTHER PROBLEM (Y/N) ");
}

// Rows 10-23 below the command list.
void clear_lower_area(Console& console) {
    console.set_background(0);
    console::clear_rows(console, 10, 23);
}

// Deals the section's problems from the deck until the student says "N" or
// all fifteen are done; the screen is clear for the menu afterwards. Each
// problem is shown straight from its constant record, so nothing of the one
// before has to be emptied first.
void run_section(Console& console, Section section, const console::Deck& deck) {
    for (int dealPosition = 1;; ++dealPosition) {
        const int problem = deck.entry(dealPosition);
        if (section == Section::Word) {
            solve_word_problem(console, problem);
        } else {
            solve_equation(console, section, problem);
        }
        if (!another_problem(console) || dealPosition + 1 > kProblemCount) {
            console.clear_screen();
            return;
        }
        if (section == Section::Word) {
            console.clear_screen();
        } else {
            clear_lower_area(console);
        }
    }
}

}  // namespace

void run_equations(Console& console) {
    start_up(console);
    console::Deck deck(kProblemCount);
    for (;;) {
        console.seed_random(console.clock_seconds());
        console.shuffle_deck(deck);
        draw_menu(console);
        const int selection = read_selection(console);
        console.set_color(1);
        console.print_number(static_cast<float>(selection), LineEnd::Yes);
        console.pause(1);
        console.clear_screen();

        if (selection == 4) {
            console.reset_palette();
            console.set_color(7);
            return;
        }
        const auto section = static_cast<Section>(selection);
        if (section != Section::Number) show_exponent_help(console);
        if (section != Section::Word) draw_command_screen(console, section);
        run_section(console, section, deck);
    }
}

}  // namespace equations
