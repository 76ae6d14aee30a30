// The code page 437 characters the drills draw their screens with, by name,
// and runs of one of them (rules, bars, input blocks).
#pragma once

#include <algorithm>
#include <string>

namespace console {

constexpr char kPointer = 16;                             // ►
constexpr char kSingleLine = static_cast<char>(196);      // ─
constexpr char kDoubleLine = static_cast<char>(205);      // ═
constexpr char kFullBlock = static_cast<char>(219);       // █
constexpr char kPi = static_cast<char>(227);              // π
constexpr char kDegree = static_cast<char>(248);          // °
constexpr char kSquareRoot = static_cast<char>(251);      // √
constexpr char kSuperscriptTwo = static_cast<char>(253);  // ²

// `count` copies of one character; empty for a count of 0 or less.
inline std::string repeated(char character, int count) {
    return std::string(static_cast<std::size_t>(std::max(count, 0)), character);
}

}  // namespace console
