// The introduction and the laws header at the top of the problem screen.
#include <string>

#include "triangles/drill.h"
#include "triangles/texts.h"

namespace triangles {

using console::Console;
using console::LineEnd;

namespace {

std::string repeated(char c, int count) { return std::string(static_cast<std::size_t>(count), c); }

// The law of cosines, one line per side; code 253 is the superscript two.
constexpr const char* kCosineLaws[] = {
    "a\xFD = b\xFD + c\xFD - 2bc COS(A)",
    "b\xFD = a\xFD + c\xFD - 2ac COS(B)",
    "c\xFD = a\xFD + b\xFD - 2ab COS(C)",
};

}  // namespace

void draw_label(Console& console, DrillState& state, const PixelLabel& label) {
    if (label.labelColour) state.labelColour = *label.labelColour;
    console.draw_pixel_label(label.text, label.at.x, label.at.y, state.labelColour);
}

void show_introduction(Console& console) {
    console.set_color(15);
    console.locate(2, 31);
    console.print_text("OBLIQUE TRIANGLES", LineEnd::Yes);
    console.set_color(14);
    console.locate(3, 29);
    console.print_text(repeated(kDoubleLine, 21), LineEnd::Yes);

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

    console.set_color(12);
    console.locate(18, 27);
    console.print_text("TO CONTINUE, PRESS ANY KEY", LineEnd::Yes);
    // The key that ends the wait stays queued: it is the first key typed
    // into the first answer.
    console.pause(0);
    console.set_color(15);
    console.clear_screen();
}

void draw_laws_header(Console& console, DrillState& state) {
    console.draw("C15BM285,10NM-45,+30M+75,+30L120");
    draw_label(console, state, {{255, 32}, "A        B", 14});
    draw_label(console, state, {{280, 15}, "C", {}});
    draw_label(console, state, {{249, 20}, "b         a", 12});
    draw_label(console, state, {{288, 41}, "c", {}});

    // The titles keep the text colour of the moment: white after the
    // introduction, the question's colour on every later header.
    console.locate(1, 5);
    console.print_text("LAW OF SINES");
    console.locate(1, 60);
    console.print_text("LAW OF COSINES");
    console.set_color(14);
    console.locate(2, 3);
    console.print_text(repeated(kDoubleLine, 16));
    console.locate(2, 58);
    console.print_text(repeated(kDoubleLine, 18));

    // a/SIN(A) = b/SIN(B) = c/SIN(C) as three fractions.
    draw_label(console, state, {{14, 30}, "a        b        c", 14});
    draw_label(console, state, {{1, 44}, "SIN(A)   SIN(B)   SIN(C)", {}});
    console.draw("C14BM1,40R42BR30R42BR30R42");
    draw_label(console, state, {{52, 37}, "=        =", {}});

    int row = 3;
    for (const char* law : kCosineLaws) {
        console.locate(row++, 56);
        console.print_text(law, LineEnd::Yes);
    }

    console.seed_random(console.clock_seconds());
    console.shuffle_deck(state.deck);
    state.dealPosition = 1;
}

}  // namespace triangles
