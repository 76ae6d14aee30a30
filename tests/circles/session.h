// Whole runs of the circle drill on the scripted host, and the deck orders
// its menu deals.
//
// The scripted clock starts at 12:00:00.00 and moves only while the program
// waits, so a session whose keys come at once seeds every shuffle with
// 43200 seconds; the generator's low bits, which seeding keeps, still make
// each shuffle after the first a different one.
#pragma once

#include <string>
#include <vector>

#include "circles/circles.h"
#include "console/deck.h"
#include "console/random.h"
#include "tests/console_fixture.h"

namespace circles_testing {

constexpr double kNoon = 43200.0;

// A run of the program on its keys, stopped where the keys run out.
struct Session {
    explicit Session(const std::string& keys) : scripted(keys) {
        reason = console::run_program(scripted.console, circles::run_circles);
    }
    const console::Screen& screen() const { return scripted.console.screen(); }
    std::string row(int row) const { return scripted.row_trimmed(row); }
    // Columns first..first+length-1 of a row.
    std::string cells(int row, int first, std::size_t length) const {
        return scripted.row_text(row, first, first + static_cast<int>(length) - 1);
    }
    testing_support::ScriptedConsole scripted;
    console::ProgramEnd::Reason reason;
};

// The orders the menu deals, one per visit, each seeded with the clock of
// that visit.
class DeckModel {
public:
    std::vector<int> next_visit(double clock = kNoon) {
        random_.seed(clock);
        console::shuffle_deck(deck_, random_);
        return deck_.entries();
    }

private:
    console::RandomGenerator random_;
    console::Deck deck_{10};
};

// The order of the first visit after start-up at noon.
inline std::vector<int> first_order() { return DeckModel().next_visit(); }

// A row's text as row_trimmed gives it: `text` from `column` on.
inline std::string at_column(int column, const std::string& text) {
    return std::string(static_cast<std::size_t>(column - 1), ' ') + text;
}

}  // namespace circles_testing
