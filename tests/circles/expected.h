// What the student should see in each section of the circle drill: the
// thirty problems as they appear on the screen, written out again from the
// drill's description, and whole screens rebuilt from them with the
// reference picture.
#pragma once

#include <string>
#include <vector>

#include "tests/circles/reference.h"

namespace circles_testing {

using circles_reference::Picture;

enum class Section { Propositions = 1, Circumference = 2, ArcLength = 3 };

inline const char* section_name(Section section) {
    switch (section) {
        case Section::Propositions: return "Propositions";
        case Section::Circumference: return "Circumference";
        case Section::ArcLength: return "ArcLength";
    }
    return "";
}

// The menu key of a section.
inline std::string menu_key(Section section) { return std::to_string(static_cast<int>(section)); }

struct Layout {
    int promptRow;
    int promptColumn;
    int inputColumn;
    int messageRow;
    int continuationRow;
};
const Layout& layout(Section section);

struct HintRow {
    int column;
    std::string text;
};

struct ExpectedProblem {
    int number = 0;
    std::vector<std::string> statement;  // the rows from the first statement row on
    std::string answer;                  // the right answer as typed
    std::string revealed;                // "? = " and the answer's number text
    void (*figure)(Picture&) = nullptr;  // the figure steps, in order
    std::vector<HintRow> hints;          // propositions: rows 18 on
    std::string formula;                 // circumference: the formula line on row 15 ...
    int formulaColumn = 0;
    std::string result;  // ... and the text that completes it
    int resultColumn = 0;
    std::vector<int> markers;  // arc length: the marked rows of the principle list
};

const ExpectedProblem& expected_problem(Section section, int number);

enum class Stage {
    Prompted,  // waiting for the first entry
    Right,     // answered right at the first attempt
    Failed,    // three wrong entries, the answer revealed
};

// The screen of a visit to `section` whose problems so far are `dealt`,
// every one before the last answered right at once and continued; the last
// one is at `stage`.
Picture section_screen(Section section, const std::vector<int>& dealt, Stage stage);

// The menu as it stands before a key is pressed.
Picture menu_screen();

}  // namespace circles_testing
