// Screens of the graphics drills rebuilt pixel by pixel in the plainest
// way, without the console's drawing code: lines by their closed-form rule,
// circles and arcs by the midpoint walk, drawing strings read letter by
// letter, labels from the ROM font and text cells from the 8x14 font. The
// picture keeps its own pen and drawing colour, so a figure that borrows
// the colour of the one before it comes out as the rules say. Tests compare
// a program's screen with one made this way.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/glyphs.h"
#include "console/screen.h"
#include "tests/pixel_art.h"

namespace reference {

class Picture {
public:
    Picture() : screen_(testing_support::graphics_screen()) {}

    const console::Screen& screen() const { return screen_; }
    int colour() const { return colour_; }
    std::pair<int, int> pen() const { return {penX_, penY_}; }

    // The screen cleared with `foreground` as the text colour of the moment.
    void clear(int foreground) {
        screen_ = testing_support::graphics_screen();
        penX_ = 320, penY_ = 175;
        colour_ = foreground;
    }

    void plot(int x, int y, int attribute) {
        if (x >= 0 && x < console::kPixelWidth && y >= 0 && y < console::kPixelHeight) {
            screen_.pixels[y * console::kPixelWidth + x] = static_cast<std::uint8_t>(attribute);
        }
    }

    // Walked from the left end; pixel k of the walk uses mask bit 15 - k
    // (mod 16, counted on from `phase`). Minor offset floor(minor*k/major + 3/4).
    // Returns the phase after the line.
    int line(int x1, int y1, int x2, int y2, int attribute, std::uint16_t mask = 0xFFFF, int phase = 0) {
        const int endX = x2, endY = y2;
        if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
        const int dx = x2 - x1;
        const int dy = y2 >= y1 ? y2 - y1 : y1 - y2;
        const int s = y2 >= y1 ? 1 : -1;
        const bool xMajor = dy < dx;
        const int major = xMajor ? dx : dy;
        const int minor = xMajor ? dy : dx;
        for (int k = 0; k <= major; ++k) {
            if (((mask >> (15 - (phase + k) % 16)) & 1) == 0) continue;
            const int offset = major == 0 ? 0 : (4 * minor * k + 3 * major) / (4 * major);
            if (xMajor) {
                plot(x1 + k, y1 + s * offset, attribute);
            } else {
                plot(x1 + offset, y1 + s * k, attribute);
            }
        }
        penX_ = endX, penY_ = endY;
        colour_ = attribute;
        return (phase + major + 1) % 16;
    }

    // The four sides, the mask running on from one to the next.
    void box(int x1, int y1, int x2, int y2, int attribute, std::uint16_t mask = 0xFFFF) {
        int phase = line(x1, y1, x2, y1, attribute, mask);
        phase = line(x2, y1, x2, y2, attribute, mask, phase);
        phase = line(x2, y2, x1, y2, attribute, mask, phase);
        line(x1, y2, x1, y1, attribute, mask, phase);
        penX_ = x2, penY_ = y2;
    }

    // A path of solid segments through the given points.
    void path(std::initializer_list<std::pair<int, int>> points, int attribute) {
        const std::pair<int, int>* previous = nullptr;
        for (const auto& point : points) {
            if (previous) line(previous->first, previous->second, point.first, point.second, attribute);
            previous = &point;
        }
    }

    // A full circle with the screen's aspect 187/256.
    void circle(int cx, int cy, int r, int attribute) { walk_circle(cx, cy, r, attribute, {}, 187); }

    // The arc counter-clockwise from `start` to `end` (radians, y up); a point
    // is on it when the angle of its unscaled offset lies in that stretch.
    void arc(int cx, int cy, int r, int attribute, float start, float end, std::optional<float> aspect = {}) {
        const int factor = aspect ? static_cast<int>(std::lround(*aspect * 256.0f)) : 187;
        walk_circle(cx, cy, r, attribute, std::make_pair(start, end), factor);
    }

    // The drawing strings of the figures: U D L R E F G H M B N C, blanks
    // anywhere.
    void draw(std::string_view commands) {
        std::string text;
        for (char c : commands) {
            if (c != ' ' && c != '\t')
                text.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        }
        std::size_t i = 0;
        const auto number = [&](bool& signedNumber) {
            signedNumber = text[i] == '+' || text[i] == '-';
            const bool negative = text[i] == '-';
            if (signedNumber) ++i;
            int value = 0;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
                value = value * 10 + (text[i++] - '0');
            return negative ? -value : value;
        };
        bool blank = false;
        bool keepPen = false;
        while (i < text.size()) {
            const char letter = text[i++];
            bool signedNumber = false;
            if (letter == 'B') {
                blank = true;
                continue;
            }
            if (letter == 'N') {
                keepPen = true;
                continue;
            }
            if (letter == 'C') {
                colour_ = number(signedNumber);
                continue;
            }
            int tx = penX_, ty = penY_;
            if (letter == 'M') {
                const int mx = number(signedNumber);
                const bool relative = signedNumber;
                ++i;  // the comma
                const int my = number(signedNumber);
                if (relative) {
                    tx += mx, ty += my;
                } else {
                    tx = mx, ty = my;
                }
            } else {
                int n = 1;
                if (i < text.size() && !std::isalpha(static_cast<unsigned char>(text[i])))
                    n = number(signedNumber);
                switch (letter) {
                    case 'U': ty -= n; break;
                    case 'D': ty += n; break;
                    case 'L': tx -= n; break;
                    case 'R': tx += n; break;
                    case 'E': tx += n, ty -= n; break;
                    case 'F': tx += n, ty += n; break;
                    case 'G': tx -= n, ty += n; break;
                    case 'H': tx -= n, ty -= n; break;
                }
            }
            const int fromX = penX_, fromY = penY_;
            if (!blank) line(fromX, fromY, tx, ty, colour_);
            if (keepPen) {
                penX_ = fromX, penY_ = fromY;
            } else {
                penX_ = tx, penY_ = ty;
            }
            blank = keepPen = false;
        }
    }

    // A pixel label: glyph row bits 7..1 on pixels x+1..x+7, bit 0 and
    // pixel x never; the pen ends on the last glyph row drawn.
    void label(std::string_view text, int x, int y, int attribute = 14) {
        for (const char c : text) {
            const auto& glyph = console::kRomFont8x8[static_cast<unsigned char>(c) & 127];
            for (int r = 0; r < 8; ++r) {
                for (int j = 0; j <= 6; ++j) {
                    if ((glyph[r] >> (7 - j)) & 1) plot(x + 1 + j, y + r, attribute);
                }
            }
            x += 8;
        }
        if (!text.empty()) colour_ = attribute, penX_ = x - 8, penY_ = y + 7;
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
    void walk_circle(int cx, int cy, int r, int attribute, std::optional<std::pair<float, float>> angles,
                     int factor) {
        const double twoPi = 6.283185307179586;
        const auto scaled = [factor](int t) { return (t * factor + 128) / 256; };
        const auto on_arc = [&](int p, int q) {
            if (!angles) return true;
            const double start = angles->first;
            const double end = angles->second;
            const double sweep = end >= start ? end - start : end - start + twoPi;
            double angle = std::atan2(static_cast<double>(q), static_cast<double>(p));
            if (angle < 0) angle += twoPi;
            double fromStart = angle - start;
            if (fromStart < 0) fromStart += twoPi;
            return fromStart <= sweep;
        };
        const auto point = [&](int p, int q) {
            if (!on_arc(p, q)) return;
            plot(cx + p, cy - (q < 0 ? -scaled(-q) : scaled(q)), attribute);
        };
        int u = 0;
        int v = r;
        int d = 1 - r;
        for (;;) {
            for (int su : {-1, 1}) {
                for (int sv : {-1, 1}) {
                    point(su * u, sv * v);
                    point(su * v, sv * u);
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
        penX_ = cx, penY_ = cy;
        colour_ = attribute;
    }

    console::Screen screen_;
    int penX_ = 320;
    int penY_ = 175;
    int colour_ = 15;
};

// Pixels where two screens differ, as "(x,y) got a want b" lines, at most
// `limit` of them after a count; empty when they agree.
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

}  // namespace reference
