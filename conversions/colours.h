// The attributes the conversion screens use; this program keeps the default
// palette, so each attribute is the colour of its name.
#pragma once

namespace conversions {

constexpr int kBlack = 0;
constexpr int kBlue = 1;
constexpr int kGreen = 2;
constexpr int kRed = 4;
constexpr int kMagenta = 5;
constexpr int kDarkGrey = 8;
constexpr int kLightGreen = 10;
constexpr int kYellow = 14;
constexpr int kWhite = 15;

}  // namespace conversions
