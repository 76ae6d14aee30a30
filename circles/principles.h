// The principles the propositions hints cite by number, and the principle
// list the arc length section keeps at the top of its screen.
#pragma once

#include <string_view>
#include <vector>

namespace circles {

// A propositions principle: one row, or two for principles 7 and 9.
struct Principle {
    std::string_view firstRow;
    std::string_view secondRow;  // empty for a one-row principle
};

// Principles 1-7 are shown numbered as hints; principle 9 only in its own
// form, which carries its number in its text.
constexpr int kRightTrianglePrinciple = 9;
const Principle& principle(int number);

// One row of the arc length section's principle list.
struct PrincipleRow {
    int row;
    int column;
    std::string_view text;
};
const std::vector<PrincipleRow>& arc_principle_list();

}  // namespace circles
