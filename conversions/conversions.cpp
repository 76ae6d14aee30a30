// The program's frame: the 80x43 screen, the introduction and unit tables,
// the deck of ten problems and the "Y" that goes on.
#include "conversions/conversions.h"

#include <optional>

#include "conversions/colours.h"
#include "conversions/problem_screen.h"
#include "conversions/problems.h"
#include "conversions/screens.h"

namespace conversions {

using console::Console;

namespace {

// Caps Lock is left as the keyboard has it, so lower-case letters reach the
// answer check as typed.
void start_up(Console& console) {
    console.set_screen_mode(console::ScreenKind::Text);
    console.set_text_size(80, 43);
    console.set_color(kWhite, kGreen);
    console.clear_screen();
    console.set_color(kWhite, kBlue);
    console.seed_random(console.clock_seconds());
}

void draw_problem_panel(Console& console) {
    console.set_color(kWhite, kMagenta);
    console.draw_panel(16, 3, 41, 78, kMagenta, std::nullopt);
}

}  // namespace

void run_conversions(Console& console) {
    start_up(console);
    console::Deck deck(kProblemCount);
    for (;;) {
        show_introduction(console);
        draw_unit_tables(console);
        // The generator was seeded once at start; every round goes on from it.
        console.shuffle_deck(deck);
        for (int dealPosition = 1; dealPosition <= kProblemCount; ++dealPosition) {
            draw_problem_panel(console);
            present_problem(console, conversion_problem(deck.entry(dealPosition)));
            // Anything but a capital Y ends the drill with the screen as it is.
            if (console.read_key() != "Y") return;
        }
        console.set_color(kWhite, kGreen);
        console.clear_screen();
    }
}

}  // namespace conversions
