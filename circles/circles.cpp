// The program's frame: start-up, the menu with its shuffle, the way into a
// section and back, and the end.
#include "circles/circles.h"

#include <string>

#include "circles/drill.h"
#include "circles/sections.h"
#include "console/characters.h"
#include "console/number_parse.h"
#include "console/text_at.h"

namespace circles {

using console::Console;
using console::print_at;

namespace {

void start_up(Console& console) {
    console.set_screen_mode(console::ScreenKind::Graphics);
    console.set_palette(0, 56);  // dark grey background
    // The size is already 80x25, so the palette entry survives this.
    console.set_text_size(80, 25);
    console.clear_screen();
    console.caps_lock_on();
}

void print_menu(Console& console) {
    const std::string doubleLine = console::repeated(console::kDoubleLine, 25);
    print_at(console, 3, 30, 15, "GEOMETRY OF CIRCLES");
    print_at(console, 2, 27, 15, doubleLine);
    print_at(console, 4, 27, 15, doubleLine);
    print_at(console, 6, 20, 10, "TYPE IN SELECTION (1-4)");
    print_at(console, 8, 27, 15, "1) PROPOSITIONS INVOLVING CIRCLES");
    print_at(console, 10, 27, 15, "2) CIRCUMFERENCE PROBLEMS");
    print_at(console, 12, 27, 15, "3) ARC LENTGH AND ANGLES");
    print_at(console, 14, 27, 14, "4) EXIT PROGRAM");
}

// The menu offers 1-4 only. Any other key is passed over without an echo
// until one of them comes, so a stray key never starts a section the
// student did not choose.
int read_selection(Console& console) {
    console.set_color(15);
    console.locate(6, 45);
    for (;;) {
        const std::string key = console.read_key();
        const float value = console::value_of(key);
        if (value >= kPropositions && value <= kExit) {
            console.print_text(key, console::LineEnd::Yes);
            return static_cast<int>(value);
        }
    }
}

// Every visit to the menu deals a fresh order from the first card on.
void show_menu(Console& console, DrillState& state) {
    console.seed_random(console.clock_seconds());
    console.shuffle_deck(state.deck);
    state.dealPosition = 1;
    print_menu(console);
    state.menuSelection = read_selection(console);
    console.clear_screen();
}

using SectionEntry = void (*)(Console&, DrillState&);

// One visit to a section: its fixed part, then problems until the answer
// loop sends the student back to the menu.
void run_section(Console& console, DrillState& state, SectionEntry start, SectionEntry nextProblem) {
    start(console, state);
    do {
        nextProblem(console, state);
    } while (run_answer_loop(console, state) == AfterProblem::NextProblem);
}

}  // namespace

void run_circles(Console& console) {
    start_up(console);
    DrillState state;
    for (;;) {
        show_menu(console, state);
        switch (state.menuSelection) {
            case kPropositions: run_section(console, state, start_propositions, next_proposition); break;
            case kCircumference: run_section(console, state, start_circumference, next_circumference); break;
            case kArcLength: run_section(console, state, start_arc_length, next_arc_problem); break;
            default: console.clear_screen(); return;
        }
    }
}

}  // namespace circles
