// A graphics surface for drawing tests, and ways to read a region of it
// back as text art: one character a pixel, one line a pixel row.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include "console/screen.h"

namespace testing_support {

inline console::Screen graphics_screen(int fill = 0) {
    console::Screen s;
    s.kind = console::ScreenKind::Graphics;
    s.pixels.assign(console::kPixelWidth * console::kPixelHeight, static_cast<std::uint8_t>(fill));
    return s;
}

inline char hex_digit(int attribute) { return "0123456789ABCDEF"[attribute & 15]; }

// Pixels x left..right, y top..bottom: '.' for attribute `blank`, the hex
// digit of the attribute otherwise. Rows end in '\n', so a failing
// comparison prints as a picture.
inline std::string pixel_art(const console::Screen& s, int left, int top, int right, int bottom,
                             int blank = 0) {
    std::string art;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const int a = s.pixel(x, y);
            art.push_back(a == blank ? '.' : hex_digit(a));
        }
        art.push_back('\n');
    }
    return art;
}

// Rows of expected art joined the way pixel_art writes them.
inline std::string art(std::initializer_list<const char*> rows) {
    std::string joined;
    for (const char* row : rows) joined.append(row).push_back('\n');
    return joined;
}

// Every pixel whose attribute is not `blank`.
inline std::set<std::pair<int, int>> lit_pixels(const console::Screen& s, int blank = 0) {
    std::set<std::pair<int, int>> lit;
    for (int y = 0; y < console::kPixelHeight; ++y) {
        for (int x = 0; x < console::kPixelWidth; ++x) {
            if (s.pixel(x, y) != blank) lit.insert({x, y});
        }
    }
    return lit;
}

}  // namespace testing_support
