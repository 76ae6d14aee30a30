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

}  // namespace triangles
