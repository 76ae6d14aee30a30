// The program's frame: start-up, the introduction, the laws header with its
// shuffle, dealing the problems, "ANOTHER PROBLEM (Y/N)" and the end.
#include "triangles/triangles.h"

#include "console/text_at.h"
#include "console/yes_no.h"
#include "triangles/drill.h"

namespace triangles {

using console::Console;

namespace {

void start_up(Console& console) {
    console.set_screen_mode(console::ScreenKind::Graphics);
    console.set_text_size(80, 25);
    console.clear_screen();
    console.caps_lock_on();
    console.set_palette(3, 38);
    console.set_palette(12, 44);
}

}  // namespace

void run_triangles(Console& console) {
    start_up(console);
    show_introduction(console);
    DrillState state;
    draw_laws_header(console, state);
    for (;;) {
        present_problem(console, state, state.deck.entry(state.dealPosition));
        if (!console::ask_yes_no(console, 23, 30, 12, "ANOTHER PROBLEM (Y/N) ")) {
            console.clear_screen();
            return;
        }
        ++state.dealPosition;
        if (state.dealPosition > kProblemCount) {
            // The question left text colour 12, so the new header's titles
            // come out in it.
            console.clear_screen();
            draw_laws_header(console, state);
        } else {
            // Rows 7-23 below the laws header.
            console::clear_rows(console, 7, 23);
        }
    }
}

}  // namespace triangles
