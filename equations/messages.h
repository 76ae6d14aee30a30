// The messages a wrong entry shows, shared by the three sections.
#pragma once

#include <array>
#include <string_view>

namespace equations {

// By attempt 1-3.
constexpr std::array<std::string_view, 3> kFailureMessages = {"INCORRECT, TRY AGAIN", "INCORRECT, TRY AGAIN",
                                                              "INCORRECT"};

}  // namespace equations
