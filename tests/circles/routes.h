// Key scripts that bring the circle drill to a given problem.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/circles/expected.h"
#include "tests/circles/session.h"

namespace circles_testing {

struct Route {
    std::string keys;
    std::vector<int> dealt;  // the visit's problems up to the one reached
    std::vector<int> order;  // the visit's whole deal
};

// The keys of a right answer, Enter included.
inline std::string right_answer(Section section, int problem) {
    return expected_problem(section, problem).answer + "{Enter}";
}

// Three wrong entries; the last pause runs out before the keys do.
inline const std::string kThreeFailures = "0{Enter}0{Enter}0{Enter}{wait 2}";

// Keys up to the first entry of `problem` in visit `visit` (0 the first) to
// `section`. Each earlier visit is left after its first problem, answered
// right, with "N" (the plain key with Caps Lock on); in the visit itself
// every earlier problem is answered right and continued with "Y".
inline Route route_to(Section section, int problem, int visit = 0) {
    DeckModel deck;
    Route route;
    for (int v = 0; v < visit; ++v) {
        const std::vector<int> order = deck.next_visit();
        route.keys += menu_key(section) + right_answer(section, order.front()) + "n";
    }
    route.order = deck.next_visit();
    route.keys += menu_key(section);
    for (int dealt : route.order) {
        route.dealt.push_back(dealt);
        if (dealt == problem) return route;
        route.keys += right_answer(section, dealt) + "y";
    }
    return route;
}

// The first visit (0 the first) whose deal satisfies `holds`, -1 if none of
// the first `limit` does.
inline int find_visit(const std::function<bool(const std::vector<int>&)>& holds, int limit = 200) {
    DeckModel deck;
    for (int visit = 0; visit < limit; ++visit) {
        if (holds(deck.next_visit())) return visit;
    }
    return -1;
}

}  // namespace circles_testing
