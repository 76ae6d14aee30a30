// What the drill keeps for the whole run, and the answer loop its sections
// hand their problems to.
#pragma once

#include "circles/problems.h"
#include "console/console.h"
#include "console/deck.h"

namespace circles {

// Where the answer loop puts its texts: set by each section.
struct SectionLayout {
    int promptRow = 0;
    int promptColumn = 0;
    int inputColumn = 0;
    int messageRow = 0;
    int continuationRow = 0;
};

// Menu selections that lead into a section.
constexpr int kPropositions = 1;
constexpr int kCircumference = 2;
constexpr int kArcLength = 3;
constexpr int kExit = 4;

struct DrillState {
    // The key chosen at the menu, by its value: 1-3 a section, 4 the end.
    int menuSelection = 0;
    // One deck serves whichever section is chosen; it is shuffled again at
    // every visit to the menu.
    console::Deck deck{kProblemsPerSection};
    int dealPosition = 1;  // card of the next problem; 11 once all are used
    SectionLayout layout;
    // A working copy of the problem on the screen, emptied once it is
    // settled (the marker rows stay until the markers are erased).
    CircleProblem current;
    // The figures' pixel labels bring no colour, so this stays as it starts.
    int labelColour = kLabelAttribute;
};

enum class AfterProblem { NextProblem, Menu };

// Reads and judges the answer to the current problem, reveals it after the
// third failure, and reads the continuation key. For the next problem the
// section's problem area is already cleared; for the menu the whole screen.
AfterProblem run_answer_loop(console::Console& console, DrillState& state);

}  // namespace circles
