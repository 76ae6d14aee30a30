// The screen model: what every cell and pixel holds, in which attribute, and
// how attributes map to colours. Hosts read it to show a frame; the console's
// operations are the only writers.
//
// Coordinates:
//   text cells   row 1..rows from the top (rows is 25 or 43), column 1..80
//                from the left; on the graphics screen cell (r, c) covers
//                pixels x 8(c-1)..8(c-1)+7, y 14(r-1)..14(r-1)+13.
//   pixels       x 0..639 from the left, y 0..349 from the top (graphics
//                screen only).
//   frame rows   the native rows of the picture a host shows: 0..349 on the
//                graphics and 80x25 screens (14 per cell row), 0..343 on the
//                80x43 screen (8 per cell row).
// Attributes are colour numbers 0-15 that go through the palette; a text
// cell's foreground 16-31 is foreground 0-15 blinking.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace console {

enum class ScreenKind { Text, Graphics };

constexpr int kColumns = 80;
constexpr int kPixelWidth = 640;
constexpr int kPixelHeight = 350;
constexpr int kGraphicsCellHeight = 14;

// One text cell. On the graphics screen the character is the one last
// written by text output (kept for dumps); the pixels are what is shown.
struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t foreground = 7;  // 0-15, 16-31 blinking (text screen)
    std::uint8_t background = 0;  // 0-7
};

struct Point {
    int x = 0;
    int y = 0;
};

// The 6-bit colour of every attribute at power-on.
constexpr std::array<std::uint8_t, 16> kDefaultPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                          56, 57, 58, 59, 60, 61, 62, 63};

// A 6-bit palette value (bits from low to high: blue, green, red at two
// thirds, then at one third) as 0xRRGGBB; each channel is 0x00, 0x55, 0xAA
// or 0xFF. Only the low six bits count.
std::uint32_t palette_rgb(int paletteValue);

// A band of native frame rows, top to bottom inclusive. Empty when
// top > bottom.
struct DirtyRows {
    int top = 0;
    int bottom = -1;
    bool empty() const { return top > bottom; }
    // Widens the band to take in rows first..last.
    void add(int first, int last);
    void clear() { top = 0, bottom = -1; }
};

// What changed on the screen since the host last showed it. The console's
// writers fill it in as they go; Console::present hands it to the host and
// then starts it afresh, so a host may redraw only what is listed here.
struct ScreenChanges {
    // Native frame rows whose cells or pixels changed.
    DirtyRows rows;
    // The palette changed, or the screen was set up anew: any pixel may show
    // a new colour, so the whole frame is due.
    bool palette = false;
    // The cursor stands in another cell than when the screen was last shown
    // (always so at the first showing). Hosts restart the cursor's blink
    // then, so that a moved cursor is seen at once.
    bool cursorMoved = false;

    bool any() const { return !rows.empty() || palette || cursorMoved; }
};

struct Screen {
    ScreenKind kind = ScreenKind::Text;
    int rows = 25;  // of text cells: 25, or 43 on the 80x43 text screen
    std::vector<Cell> cells = std::vector<Cell>(kColumns * 25);  // row by row, rows x 80
    // 640x350 attributes, graphics screen only (empty on the text screen).
    std::vector<std::uint8_t> pixels;
    std::array<std::uint8_t, 16> palette = kDefaultPalette;

    int cursorRow = 1;
    int cursorColumn = 1;  // 81: pending wrap to the next row
    int foreground = 7;
    int background = 0;
    bool cursorVisible = false;  // only during line input
    bool insertMode = false;     // cursor shape during line input

    Point pen{320, 175};
    int drawingColour = 15;

    ScreenChanges changes;

    // Native size of the shown frame: 640x350, or 640x344 on the 80x43 screen.
    int cell_height() const { return kind == ScreenKind::Graphics ? 14 : (rows == 43 ? 8 : 14); }
    int frame_width() const { return kPixelWidth; }
    int frame_height() const { return rows * cell_height(); }
    // The last row of the region that scrolls; the row below it never moves.
    int text_viewport_bottom() const { return rows - 1; }

    // The cell at row 1..rows, column 1..80 (not checked).
    Cell& cell(int row, int column) { return cells[(row - 1) * kColumns + (column - 1)]; }
    const Cell& cell(int row, int column) const { return cells[(row - 1) * kColumns + (column - 1)]; }

    static bool on_surface(int x, int y) { return x >= 0 && x < kPixelWidth && y >= 0 && y < kPixelHeight; }
    // The attribute at a pixel on the surface (not checked).
    std::uint8_t pixel(int x, int y) const { return pixels[y * kPixelWidth + x]; }
    // Sets one pixel if it lies on the surface; anything off it, and
    // anything on the text screen (which has no pixels), is dropped.
    void plot(int x, int y, int attribute) {
        if (!on_surface(x, y) || pixels.empty()) return;
        pixels[y * kPixelWidth + x] = static_cast<std::uint8_t>(attribute);
        changes.rows.add(y, y);
    }

    // Notes that cell rows firstRow..lastRow changed.
    void mark_cell_rows_dirty(int firstRow, int lastRow) {
        changes.rows.add((firstRow - 1) * cell_height(), lastRow * cell_height() - 1);
    }
};

}  // namespace console
