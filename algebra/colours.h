// The attributes the algebra screens use, named for the colours the
// program's palette gives them.
#pragma once

namespace algebra {

constexpr int kBackground = 0;  // slate blue
constexpr int kWhite = 1;
constexpr int kBrightRed = 3;
constexpr int kBrightGreen = 4;
constexpr int kLightGrey = 7;  // the default palette's, for the screen left behind
constexpr int kDarkGrey = 8;
constexpr int kYellow = 14;

}  // namespace algebra
