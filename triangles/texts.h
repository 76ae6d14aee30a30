// Fixed texts of the drill.
#pragma once

#include <array>
#include <string_view>

#include "triangles/problems.h"

namespace triangles {

inline std::string_view law_text(Law law) {
    return law == Law::Sines ? "USING LAW OF SINES" : "USING LAW OF COSINES";
}

// By attempt 1-3.
constexpr std::array<std::string_view, 3> kFailureMessages = {"INCORRECT , TRY AGAIN",
                                                              "INCORRECT , TRY AGAIN", "INCORRECT"};

constexpr std::string_view kPromptText = " TYPE IN ?, PRESS ENTER ";

// Drawn from the point in front of a solution line's first number: a short
// tick and back, up, then the bar over the number.
constexpr std::string_view kRootSign = "NH10U17R185";

constexpr char kSuperscriptTwo = static_cast<char>(253);
constexpr char kDoubleLine = static_cast<char>(205);

// Column at which a text of `length` characters stands centred on the 80
// columns: (80 - length) / 2 to the nearest integer, a half to the even one.
inline int centred_column(int length) {
    const int twice = 80 - length;  // twice the column
    int column = twice / 2;
    if (twice % 2 != 0 && column % 2 != 0) ++column;
    return column;
}

}  // namespace triangles
