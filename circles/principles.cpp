// The principle texts of the propositions hints and of the arc length
// section's list.
#include "circles/principles.h"

#include <map>
#include <stdexcept>

namespace circles {

// Looks the number up in a map, so the numbering may have gaps. The map is built at the first call
// and kept, which keeps the returned reference valid. Keys must differ, as a repeated one would
// leave just one of its entries. One-line principles have an empty second line.
const Principle& principle(int number) {
    // Principle 8 does not exist; 2 is never cited by a problem.
    static const std::map<int, Principle> principles = {
        {1, {"EQUAL CHORDS CUT OFF EQUAL ARCS", ""}},
        {2, {"EQUAL CENTRAL ANGLES CUT OFF EQUAL ARCS", ""}},
        {3, {"TWO CENTRAL ANGLES HAVE THE SAME RATIO AS THE ARCS WHICH ARE CUT OFF", ""}},
        {4, {"A PERPEN. LINE FROM THE CENTER TO A CHORD BISECTS THE CHORD AND ARC", ""}},
        {5, {"A TANGENT IS PERPENDICULAR TO A RADIUS AT ITS TANGENT POINT", ""}},
        {6, {"PYTHAGOREAN THEOREM", ""}},
        {7,
         {"IF 2 TANGENTS ARE DRAWN TO A CIRCLE FROM AN EXTERNAL POINT, THEY ARE",
          "EQUAL AND MAKE EQUAL ANGLES WITH A LINE DRAWN FROM THE CENTER."}},
        {kRightTrianglePrinciple,
         {"1) THE DIAMETER OF A CIRCLE INSCRIBED IN A RIGHT TRINAGLE IS EQUAL TO",
          "THE SUM OF THE LEGS MINUS THE HYPOTENUSE."}},
    };
    const auto found = principles.find(number);
    // A number without an entry throws instead of showing an empty hint.
    if (found == principles.end()) throw std::out_of_range("no such principle");
    return found->second;
}

// print_principle_list places rows 2 and 3 by their numbers, but lets the later ones follow the
// line end, so entries must stay in order without gaps. The arc problems' markerRows cite these
// screen rows, so a row put in between means changing them too. The last text runs from column 8
// to 78; one passing column 80 would wrap and push down what follows.
const std::vector<PrincipleRow>& arc_principle_list() {
    // A principle's continuation row is indented to line up with its text.
    static const std::vector<PrincipleRow> rows = {
        {2, 5, "1) A CENTRAL ANGLE IS EQUAL TO ITS ARC."},
        {3, 5, "2) AN ANGLE FORMED BY TWO CHORDS WHICH INTERSECT IS EQUAL TO ONE-HALF"},
        {4, 8, "THE SUM OF ITS TWO INTERCEPTED ARCS."},
        {5, 5, "3) AN INSCRIBED ANGLE IS EQUAL TO ONE-HALF ITS INTERCEPTED ARC."},
        {6, 5, "4) ARC LENTGH = .0174(RADIUS)(CENTRAL ANGLE)"},
        {7, 5, "5) AN ANGLE FORMED BY A TANGENT AND A CHORD = 1/2 ITS INTERCEPTED ARC."},
        {8, 5, "6) AN ANGLE FORMED AT A POINT OUTSIDE A CIRCLE IS EQUAL TO ONE-HALF"},
        {9, 8, "THE DIFFERENCE OF ITS INTERCEPTED ARCS."},
        {10, 5, "7) IF TWO CIRCLES ARE TANGENT, A LINE CONNECTING THE CENTERS PASSES"},
        {11, 8, "THROUGH THE POINT OF TANGENCY AND IS PERPENDICULAR TO THE TANGENT LINE."},
    };
    return rows;
}

}  // namespace circles
