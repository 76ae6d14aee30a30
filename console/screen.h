// The screen model: what every cell and pixel holds, in which attribute, and
// how attributes map to colours. Hosts read it to show a frame; the console's
// operations are the only writers.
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

// A 6-bit palette value (blue, green, red at two thirds, then at one third)
// as 0xRRGGBB.
std::uint32_t palette_rgb(int paletteValue);

// Rows of native pixels that changed since a host last showed the screen, so
// hosts can redo only those. Empty when top > bottom.
struct DirtyRows {
    int top = 0;
    int bottom = -1;
    bool empty() const { return top > bottom; }
    void add(int first, int last);
    void clear() { top = 0, bottom = -1; }
};

struct Screen {
    ScreenKind kind = ScreenKind::Text;
    int rows = 25;
    std::vector<Cell> cells = std::vector<Cell>(kColumns * 25);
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

    // Bumped on every change of content, palette or cursor, so a host can
    // tell whether anything is new at all.
    std::uint64_t revision = 0;
    DirtyRows dirty;  // in native pixel rows of the rendered frame
    bool paletteChanged = true;

    // Native size of the shown frame: 640x350, or 640x344 on the 80x43 screen.
    int cell_height() const { return kind == ScreenKind::Graphics ? 14 : (rows == 43 ? 8 : 14); }
    int frame_width() const { return kPixelWidth; }
    int frame_height() const { return rows * cell_height(); }
    int text_viewport_bottom() const { return rows - 1; }

    Cell& cell(int row, int column) { return cells[(row - 1) * kColumns + (column - 1)]; }
    const Cell& cell(int row, int column) const { return cells[(row - 1) * kColumns + (column - 1)]; }

    static bool on_surface(int x, int y) { return x >= 0 && x < kPixelWidth && y >= 0 && y < kPixelHeight; }
    std::uint8_t pixel(int x, int y) const { return pixels[y * kPixelWidth + x]; }
    // Sets one pixel if it lies on the surface; anything off it is dropped.
    void plot(int x, int y, int attribute) {
        if (!on_surface(x, y)) return;
        pixels[y * kPixelWidth + x] = static_cast<std::uint8_t>(attribute);
        dirty.add(y, y);
        ++revision;
    }

    void mark_cell_rows_dirty(int firstRow, int lastRow) {
        dirty.add((firstRow - 1) * cell_height(), lastRow * cell_height() - 1);
        ++revision;
    }
};

}  // namespace console
