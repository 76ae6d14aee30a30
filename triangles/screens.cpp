// The introduction and the laws header at the top of the problem screen.
#include "console/characters.h"
#include "console/figure.h"
#include "console/text_at.h"
#include "triangles/drill.h"

namespace triangles {

using console::Console;
using console::draw_label;
using console::kDoubleLine;
using console::LineEnd;
using console::print_at;
using console::repeated;

namespace {

// The law of cosines, one line per side; code 253 is the superscript two.
constexpr const char* kCosineLaws[] = {
    "a\xFD = b\xFD + c\xFD - 2bc COS(A)",
    "b\xFD = a\xFD + c\xFD - 2ac COS(B)",
    "c\xFD = a\xFD + b\xFD - 2ab COS(C)",
};

}  // namespace

void show_introduction(Console& console) {
    print_at(console, 2, 31, 15, "OBLIQUE TRIANGLES");
    print_at(console, 3, 29, 14, repeated(kDoubleLine, 21));

    console.set_color(15);
    console.print_text("", LineEnd::Yes);
    console.print_text("", LineEnd::Yes);
    console.tab_to(5);
    // Ends in column 80, so its line end moves down one row only.
    console.print_text("AN OBLIQUE TRIANGLE DOES NOT CONTAIN A RIGHT ANGLE. THESE TYPES OF TRIANGLES",
                       LineEnd::Yes);
    console.tab_to(3);
    console.print_text("ARE SOLVED USING THE LAW OF SINES AND THE LAW OF COSINES.", LineEnd::Yes);

    console.set_color(14);
    console.print_text("", LineEnd::Yes);
    console.print_text("", LineEnd::Yes);
    for (const char* line :
         {"CASE 1) TWO ANGLES AND ONE SIDE (SINE)",
          "CASE 2) TWO SIDES AND AN ANGLE OPPOSITE ONE OF THEM (SINE)",
          "CASE 3) TWO SIDES AND THE INCLUDED ANGLE (COSINE)", "CASE 4) THREE SIDES (COSINE)"}) {
        console.tab_to(20);
        console.print_text(line, LineEnd::Yes);
    }

    print_at(console, 18, 27, 12, "TO CONTINUE, PRESS ANY KEY");
    // The key that ends the wait stays queued: it is the first key typed
    // into the first answer.
    console.pause(0);
    console.set_color(15);
    console.clear_screen();
}

void draw_laws_header(Console& console, DrillState& state) {
    console.draw("C15BM285,10NM-45,+30M+75,+30L120");
    draw_label(console, {{255, 32}, "A        B", 14}, state.labelColour);
    draw_label(console, {{280, 15}, "C", {}}, state.labelColour);
    draw_label(console, {{249, 20}, "b         a", 12}, state.labelColour);
    draw_label(console, {{288, 41}, "c", {}}, state.labelColour);

    // The titles keep the text colour of the moment: white after the
    // introduction, the question's colour on every later header.
    print_at(console, 1, 5, "LAW OF SINES", LineEnd::No);
    print_at(console, 1, 60, "LAW OF COSINES", LineEnd::No);
    print_at(console, 2, 3, 14, repeated(kDoubleLine, 16), LineEnd::No);
    print_at(console, 2, 58, repeated(kDoubleLine, 18), LineEnd::No);

    // a/SIN(A) = b/SIN(B) = c/SIN(C) as three fractions.
    draw_label(console, {{14, 30}, "a        b        c", 14}, state.labelColour);
    draw_label(console, {{1, 44}, "SIN(A)   SIN(B)   SIN(C)", {}}, state.labelColour);
    console.draw("C14BM1,40R42BR30R42BR30R42");
    draw_label(console, {{52, 37}, "=        =", {}}, state.labelColour);

    int row = 3;
    for (const char* law : kCosineLaws) print_at(console, row++, 56, law);

    console.seed_random(console.clock_seconds());
    console.shuffle_deck(state.deck);
    state.dealPosition = 1;
}

}  // namespace triangles
