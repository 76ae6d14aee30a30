// The program's frame: start-up, the introduction, the laws header with its
// shuffle, dealing the problems, "ANOTHER PROBLEM (Y/N)" and the end.
#include "triangles/triangles.h"

#include <string>

#include "triangles/drill.h"

namespace triangles {

using console::Console;
using console::LineEnd;

namespace {

void start_up(Console& console) {
    console.set_screen_mode(console::ScreenKind::Graphics);
    console.set_text_size(80, 25);
    console.clear_screen();
    console.caps_lock_on();
    console.set_palette(3, 38);
    console.set_palette(12, 44);
}

// True unless the student answers with a capital "N"; any other key,
// a small "n" included, goes on.
bool another_problem(Console& console) {
    console.set_color(12);
    console.locate(23, 30);
    console.print_text("ANOTHER PROBLEM (Y/N) ");
    const std::string key = console.read_key();
    console.print_text(key, LineEnd::Yes);
    return key != "N";
}

// Rows 7-23 back to the background; column 80 is left as it is.
void clear_problem_rows(Console& console) {
    for (int row = 7; row <= 23; ++row) {
        console.locate(row, 1);
        console.print_text(std::string(79, ' '), LineEnd::Yes);
    }
}

}  // namespace

void run_triangles(Console& console) {
    start_up(console);
    show_introduction(console);
    DrillState state;
    draw_laws_header(console, state);
    for (;;) {
        present_problem(console, state, state.deck.entry(state.dealPosition));
        if (!another_problem(console)) {
            console.clear_screen();
            return;
        }
        ++state.dealPosition;
        if (state.dealPosition > kDeckSize) {
            // The question left text colour 12, so the new header's titles
            // come out in it.
            console.clear_screen();
            draw_laws_header(console, state);
        } else {
            clear_problem_rows(console);
        }
    }
}

}  // namespace triangles
