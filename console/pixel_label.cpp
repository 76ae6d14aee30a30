// Pixel labels: text drawn at any pixel point from the 8x8 ROM font, one
// glyph row at a time as a styled horizontal line whose mask is the row
// shifted left by seven bits. The line is walked from its left end and its
// first pixel sees mask bit 15, always 0 here, so a glyph sits one pixel
// right of its cell's left edge and the row's lowest bit is never drawn.
// Only glyph pixels are set; the rest of the cell keeps what was there.
#include <algorithm>
#include <cstdint>

#include "console/glyphs.h"
#include "console/graphics.h"

namespace console {

namespace {

constexpr int kCellWidth = 8;
constexpr int kGlyphRows = 8;

int clamp_coordinate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, -kCoordinateLimit, kCoordinateLimit));
}

}  // namespace

int draw_pixel_label(Screen& screen, std::string_view text, int x, int y, int attribute) {
    std::int64_t cellX = x;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        // Codes above the ROM font's 128 have no glyph; they only take a cell.
        if (code < kRomFont8x8.size()) {
            const Glyph8x8& glyph = kRomFont8x8[code];
            for (int r = 0; r < kGlyphRows; ++r) {
                const auto mask = static_cast<std::uint16_t>(glyph[r] << 7);
                draw_line(screen, Point{clamp_coordinate(cellX + 7), clamp_coordinate(std::int64_t{y} + r)},
                          Point{clamp_coordinate(cellX), clamp_coordinate(std::int64_t{y} + r)}, attribute,
                          mask);
            }
        }
        cellX += kCellWidth;
    }
    return clamp_coordinate(cellX);
}

}  // namespace console
