// The triangle drill's screens rebuilt pixel by pixel in the plainest way:
// lines by their closed-form rule, circles by the midpoint walk, labels
// from the ROM font and text cells from the 8x14 font. The figures are
// given as the segments their drawing strings trace, worked out by hand, so
// a screen of the program can be compared with one made without the
// console's drawing code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/glyphs.h"
#include "console/screen.h"
#include "tests/pixel_art.h"

namespace triangles_reference {

class Picture {
public:
    Picture() : screen_(testing_support::graphics_screen()) {}

    const console::Screen& screen() const { return screen_; }

    void plot(int x, int y, int attribute) {
        if (x >= 0 && x < console::kPixelWidth && y >= 0 && y < console::kPixelHeight) {
            screen_.pixels[y * console::kPixelWidth + x] = static_cast<std::uint8_t>(attribute);
        }
    }

    // Walked from the left end; pixel k of the walk is set when bit 15 - k
    // (mod 16) of the mask is 1. Minor offset floor(minor * k / major + 3/4).
    void line(int x1, int y1, int x2, int y2, int attribute, std::uint16_t mask = 0xFFFF) {
        if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
        const int dx = x2 - x1;
        const int dy = y2 >= y1 ? y2 - y1 : y1 - y2;
        const int s = y2 >= y1 ? 1 : -1;
        const bool xMajor = dy < dx;
        const int major = xMajor ? dx : dy;
        const int minor = xMajor ? dy : dx;
        for (int k = 0; k <= major; ++k) {
            if (((mask >> (15 - k % 16)) & 1) == 0) continue;
            const int offset = major == 0 ? 0 : (4 * minor * k + 3 * major) / (4 * major);
            if (xMajor) {
                plot(x1 + k, y1 + s * offset, attribute);
            } else {
                plot(x1 + offset, y1 + s * k, attribute);
            }
        }
    }

    // A path of solid segments through the given points.
    void path(std::initializer_list<std::pair<int, int>> points, int attribute) {
        const std::pair<int, int>* previous = nullptr;
        for (const auto& point : points) {
            if (previous) line(previous->first, previous->second, point.first, point.second, attribute);
            previous = &point;
        }
    }

    // A full circle with the 640x350 screen's aspect 187/256.
    void circle(int cx, int cy, int r, int attribute) {
        const auto scaled = [](int t) { return (t * 187 + 128) / 256; };
        int u = 0;
        int v = r;
        int d = 1 - r;
        for (;;) {
            for (int sx : {-1, 1}) {
                for (int sy : {-1, 1}) {
                    plot(cx + sx * u, cy + sy * scaled(v), attribute);
                    plot(cx + sx * v, cy + sy * scaled(u), attribute);
                }
            }
            if (u >= v) break;
            if (d < 0) {
                d += 2 * u + 3;
            } else {
                d += 2 * (u - v) + 5;
                --v;
            }
            ++u;
        }
    }

    // Glyph row bits 7..1 land on pixels x+1..x+7; bit 0 and pixel x never.
    void label(std::string_view text, int x, int y, int attribute) {
        for (const char c : text) {
            const auto& glyph = console::kRomFont8x8[static_cast<unsigned char>(c) & 127];
            for (int r = 0; r < 8; ++r) {
                for (int j = 0; j <= 6; ++j) {
                    if ((glyph[r] >> (7 - j)) & 1) plot(x + 1 + j, y + r, attribute);
                }
            }
            x += 8;
        }
    }

    // Text from cell (row, column) on: each cell wholly replaced by its
    // glyph in the attribute on attribute 0.
    void text(int row, int column, std::string_view text, int attribute) {
        for (const char c : text) {
            const auto& glyph = console::kGlyphs8x14[static_cast<unsigned char>(c)];
            const int left = 8 * (column - 1);
            const int top = 14 * (row - 1);
            for (int r = 0; r < 14; ++r) {
                for (int j = 0; j < 8; ++j)
                    plot(left + j, top + r, ((glyph[r] >> (7 - j)) & 1) ? attribute : 0);
            }
            ++column;
        }
    }

    // Rows first..last, columns 1-79, back to attribute 0.
    void clear_rows(int first, int last) {
        for (int row = first; row <= last; ++row) text(row, 1, std::string(79, ' '), 0);
    }

private:
    console::Screen screen_;
};

// Pixels where two screens differ, as "(x,y) got a want b" lines, at most
// `limit` of them after a count.
inline std::string pixel_differences(const console::Screen& got, const console::Screen& want,
                                     int limit = 12) {
    std::string report;
    int count = 0;
    for (int y = 0; y < console::kPixelHeight; ++y) {
        for (int x = 0; x < console::kPixelWidth; ++x) {
            if (got.pixel(x, y) == want.pixel(x, y)) continue;
            if (++count <= limit) {
                report += "(" + std::to_string(x) + "," + std::to_string(y) + ") got " +
                          std::to_string(got.pixel(x, y)) + " want " + std::to_string(want.pixel(x, y)) +
                          "\n";
            }
        }
    }
    return count == 0 ? "" : std::to_string(count) + " pixels differ\n" + report;
}

}  // namespace triangles_reference
