// What the drill keeps for the whole run, and the steps of its screens.
#pragma once

#include "console/console.h"
#include "console/deck.h"
#include "triangles/problems.h"

namespace triangles {

struct DrillState {
    console::Deck deck{kProblemCount};
    int dealPosition = 1;  // deck entry to present next, 1-10 (11 for a moment)
    // Colour of the next pixel label; a label either sets it or uses the one
    // the previous label left, across problems and screens alike.
    int labelColour = 14;
};

// Shown once at start-up; ends on any key, which stays queued.
void show_introduction(console::Console& console);

// The triangle, the law of sines and the law of cosines in rows 1-5; then a
// fresh seed and shuffle, dealing from the first entry again.
void draw_laws_header(console::Console& console, DrillState& state);

// Draws, states and runs problem `number` below the header.
void present_problem(console::Console& console, DrillState& state, int number);

}  // namespace triangles
