// Characters, messages and small text helpers shared by the menu and the
// three sections.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace equations {

constexpr char kSuperscriptTwo = static_cast<char>(253);
constexpr char kDoubleLine = static_cast<char>(205);
constexpr char kFullBlock = static_cast<char>(219);

// What a wrong entry shows, by attempt 1-3.
constexpr std::array<std::string_view, 3> kFailureMessages = {"INCORRECT, TRY AGAIN", "INCORRECT, TRY AGAIN",
                                                              "INCORRECT"};

inline std::string repeated(char c, int count) { return std::string(static_cast<std::size_t>(count), c); }

// The column that centres a text on the 80-column row: (80 - length) / 2,
// a half going to the even neighbour.
inline int centred_column(std::size_t length) {
    const int twice = 80 - static_cast<int>(length);
    const int lower = twice / 2;
    if (twice % 2 == 0) return lower;
    return lower % 2 == 0 ? lower : lower + 1;
}

}  // namespace equations
