/*
 * Turns cells or pixels into RGB colours, one native row at a time. The palette is resolved once
 * per call; graphics rows are then read from the pixels and text rows from the cells through a
 * glyph font. The line-input cursor is painted last, over whatever the row already holds. A whole
 * frame is the same path run over all rows.
 */
#include "console/render.h"

#include <algorithm>
#include <array>

#include "console/glyphs.h"

namespace console {

namespace {

std::array<std::uint32_t, 16> palette_colours(const Screen& screen) {
    std::array<std::uint32_t, 16> colours{};
    for (int i = 0; i < 16; ++i) colours[i] = palette_rgb(screen.palette[i]);
    return colours;
}

std::uint8_t glyph_row(const Screen& screen, std::uint8_t character, int row) {
    if (screen.cell_height() == 8) return kGlyphs8x8[character][row];
    return kGlyphs8x14[character][row];
}

// The line-input cursor covers the bottom two pixel rows of its cell, or the
// lower half in insert mode.
bool cursor_covers(const Screen& screen, int cellRow) {
    const int h = screen.cell_height();
    // In a 14-pixel cell this is rows 12-13, or 7-13 in insert mode; in an 8-pixel cell 6-7, or
    // 4-7.
    return screen.insertMode ? cellRow >= h / 2 : cellRow >= h - 2;
}

}  // namespace

void render_rows(const Screen& screen, std::uint32_t* frame, int firstY, int lastY, FrameOptions options) {
    const auto colours = palette_colours(screen);
    const int width = screen.frame_width();
    const int h = screen.cell_height();
    // A band may reach past the frame; one wholly outside it leaves the loop nothing to draw.
    firstY = std::max(firstY, 0);
    lastY = std::min(lastY, screen.frame_height() - 1);
    // Column 81 is a pending wrap without a cell; a cursor painted there would spill into the next
    // pixel row.
    const bool showCursor = screen.cursorVisible && options.cursorVisible && screen.cursorColumn <= kColumns;

    for (int y = firstY; y <= lastY; ++y) {
        std::uint32_t* out = frame + y * width;
        // With 14-pixel cells, native row 30 is cell row 3, glyph row 2.
        const int row = y / h + 1;
        const int cellRow = y % h;
        if (screen.kind == ScreenKind::Graphics) {
            const std::uint8_t* in = &screen.pixels[y * kPixelWidth];
            for (int x = 0; x < width; ++x) out[x] = colours[in[x] & 15];
        } else {
            for (int column = 1; column <= kColumns; ++column) {
                const Cell& cell = screen.cell(row, column);
                const bool blinkOff = cell.foreground >= 16 && !options.blinkVisible;
                const std::uint32_t fg = colours[cell.foreground & 15];
                // Three bits count here, so background 8 shows as attribute 0.
                const std::uint32_t bg = colours[cell.background & 7];
                // In the off phase an empty glyph row leaves just the background.
                const std::uint8_t bits = blinkOff ? 0 : glyph_row(screen, cell.character, cellRow);
                std::uint32_t* px = out + (column - 1) * 8;
                for (int b = 0; b < 8; ++b) px[b] = (bits & (0x80 >> b)) ? fg : bg;
            }
        }
        if (showCursor && row == screen.cursorRow && cursor_covers(screen, cellRow)) {
            const int fgAttribute = screen.foreground & 15;
            std::fill(out + (screen.cursorColumn - 1) * 8, out + screen.cursorColumn * 8,
                      colours[fgAttribute]);
        }
    }
}

std::vector<std::uint32_t> render_frame(const Screen& screen, FrameOptions options) {
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(screen.frame_width()) * screen.frame_height());
    render_rows(screen, frame.data(), 0, screen.frame_height() - 1, options);
    return frame;
}

bool has_blinking_text(const Screen& screen) {
    if (screen.kind == ScreenKind::Graphics) return false;
    return std::any_of(screen.cells.begin(), screen.cells.end(),
                       [](const Cell& c) { return c.foreground >= 16; });
}

}  // namespace console
