// Screen set-up, colours and text output at the cursor.
#include "console/console.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "console/glyphs.h"
#include "console/number_text.h"

namespace console {

namespace {

// Each glyph row byte spread over eight pixel bytes, 0xFF where a bit is
// set, leftmost pixel first in memory.
const std::array<std::uint64_t, 256> kGlyphRowBytes = [] {
    std::array<std::uint64_t, 256> table{};
    for (int bits = 0; bits < 256; ++bits) {
        std::uint8_t bytes[8];
        for (int b = 0; b < 8; ++b) bytes[b] = (bits & (0x80 >> b)) ? 0xFF : 0;
        // Copying the bytes, rather than shifting bits into the integer, keeps the leftmost pixel
        // first in memory whatever the machine's byte order.
        std::memcpy(&table[bits], bytes, sizeof bytes);
    }
    return table;
}();

}  // namespace

// Bits 2, 1 and 0 add 0xAA to red, green and blue, and bits 5, 4 and 3 add 0x55. Value 20 has bits
// 4 and 2 set, so red is 0xAA, green 0x55 and blue 0: 0xAA5500.
std::uint32_t palette_rgb(int value) {
    auto channel = [value](int twoThirdsBit, int oneThirdBit) -> std::uint32_t {
        return ((value >> twoThirdsBit) & 1 ? 0xAA : 0) + ((value >> oneThirdBit) & 1 ? 0x55 : 0);
    };
    return (channel(2, 5) << 16) | (channel(1, 4) << 8) | channel(0, 3);
}

// Keeps one span, not a list: adding 28-41 to 0-13 gives 0-41, gap included. An empty span is
// replaced, so its old bounds do not count.
void DirtyRows::add(int first, int last) {
    if (empty()) {
        top = first, bottom = last;
    } else {
        top = std::min(top, first), bottom = std::max(bottom, last);
    }
}

Console::Console(Host& host) : host_(host) {
    capsLock_ = host.caps_lock_at_start();
    reset_screen(ScreenKind::Text, 25);
}

// The common set-up behind the constructor, mode changes and size changes. It leaves Caps Lock,
// queued keys and the random state alone, so a program can switch screens without losing typed
// input.
void Console::reset_screen(ScreenKind kind, int rows) {
    screen_.kind = kind;
    screen_.rows = rows;
    screen_.cells.assign(kColumns * rows, Cell{' ', 7, 0});
    if (kind == ScreenKind::Graphics) {
        screen_.pixels.assign(kPixelWidth * kPixelHeight, 0);
    } else {
        screen_.pixels.clear();
    }
    screen_.palette = kDefaultPalette;
    screen_.cursorRow = 1;
    screen_.cursorColumn = 1;
    screen_.foreground = kind == ScreenKind::Graphics ? 15 : 7;
    screen_.background = 0;
    screen_.cursorVisible = false;
    screen_.insertMode = false;
    screen_.pen = {320, 175};
    screen_.drawingColour = 15;
    // A new frame, perhaps of another height: all of it and nothing else.
    screen_.changes.rows.clear();
    screen_.changes.palette = true;
    screen_.mark_cell_rows_dirty(1, rows);
}

void Console::set_screen_mode(ScreenKind kind) { reset_screen(kind, 25); }

void Console::set_text_size(int /*columns*/, int rows) {
    if (rows != 25 && rows != 43) return;
    if (rows == screen_.rows) return;
    if (screen_.kind == ScreenKind::Graphics && rows != 25) return;
    reset_screen(ScreenKind::Text, rows);
}

// Unlike reset_screen, this keeps the palette and the current colours.
void Console::clear_screen() {
    const Cell blank{' ', static_cast<std::uint8_t>(screen_.foreground),
                     static_cast<std::uint8_t>(screen_.background)};
    std::fill(screen_.cells.begin(), screen_.cells.end(), blank);
    if (screen_.kind == ScreenKind::Graphics) {
        std::fill(screen_.pixels.begin(), screen_.pixels.end(), 0);
        screen_.pen = {320, 175};
        screen_.drawingColour = screen_.foreground;
    }
    screen_.cursorRow = 1;
    screen_.cursorColumn = 1;
    screen_.mark_cell_rows_dirty(1, screen_.rows);
}

void Console::set_color(int foreground) {
    if (screen_.kind == ScreenKind::Graphics) {
        screen_.foreground = foreground & 15;
    } else {
        screen_.foreground = foreground & 31;
    }
}

void Console::set_color(int foreground, int background) {
    set_color(foreground);
    set_background(background);
}

void Console::set_background(int background) {
    // The graphics screen's text always stands on attribute 0.
    if (screen_.kind == ScreenKind::Graphics) return;
    screen_.background = (background & 15) % 8;
}

void Console::set_palette(int attribute, int paletteValue) {
    screen_.palette[attribute & 15] = static_cast<std::uint8_t>(paletteValue & 63);
    screen_.changes.palette = true;
}

void Console::reset_palette() {
    screen_.palette = kDefaultPalette;
    screen_.changes.palette = true;
}

void Console::locate(int row, int column) {
    screen_.cursorRow = std::clamp(row, 1, screen_.rows);
    screen_.cursorColumn = std::clamp(column, 1, kColumns);
}

void Console::write_cell(int row, int column, std::uint8_t character) {
    Cell& cell = screen_.cell(row, column);
    cell.character = character;
    cell.foreground = static_cast<std::uint8_t>(screen_.foreground);
    cell.background = static_cast<std::uint8_t>(screen_.background);
    if (screen_.kind == ScreenKind::Graphics) {
        // The whole 8x14 cell is replaced: glyph pixels in the foreground,
        // every other pixel attribute 0.
        const Glyph8x14& glyph = kGlyphs8x14[character];
        const int x0 = (column - 1) * 8;
        const int y0 = (row - 1) * kGraphicsCellHeight;
        // The multiplication puts the colour in all eight bytes, and the mask keeps it only where
        // the glyph has a bit. Glyph row 0x81 in colour 14 becomes 14, six zeros, 14.
        const std::uint64_t colour = 0x0101010101010101ull * static_cast<std::uint8_t>(screen_.foreground);
        for (int r = 0; r < kGraphicsCellHeight; ++r) {
            const std::uint64_t eight = kGlyphRowBytes[glyph[r]] & colour;
            std::memcpy(&screen_.pixels[(y0 + r) * kPixelWidth + x0], &eight, sizeof eight);
        }
    }
    screen_.mark_cell_rows_dirty(row, row);
}

void Console::scroll_viewport() {
    const int bottom = screen_.text_viewport_bottom();
    // Moves rows 2 to bottom up by one. The ranges overlap, but a forward copy is right because
    // the destination starts before the source. On a 25-row screen bottom is 24, so row 25 is not
    // touched.
    std::copy(screen_.cells.begin() + kColumns, screen_.cells.begin() + bottom * kColumns,
              screen_.cells.begin());
    const Cell blank{' ', static_cast<std::uint8_t>(screen_.foreground),
                     static_cast<std::uint8_t>(screen_.background)};
    std::fill(screen_.cells.begin() + (bottom - 1) * kColumns, screen_.cells.begin() + bottom * kColumns,
              blank);
    if (screen_.kind == ScreenKind::Graphics) {
        const int rowPixels = kGraphicsCellHeight * kPixelWidth;
        std::copy(screen_.pixels.begin() + rowPixels, screen_.pixels.begin() + bottom * rowPixels,
                  screen_.pixels.begin());
        std::fill(screen_.pixels.begin() + (bottom - 1) * rowPixels,
                  screen_.pixels.begin() + bottom * rowPixels, 0);
    }
    screen_.mark_cell_rows_dirty(1, bottom);
}

// The test is >= so that the last row is covered too: from row 25 of 25 the cursor goes to row 24,
// column 1, and rows 1-24 scroll.
void Console::line_end() {
    const int bottom = screen_.text_viewport_bottom();
    screen_.cursorColumn = 1;
    if (screen_.cursorRow >= bottom) {
        screen_.cursorRow = bottom;
        scroll_viewport();
    } else {
        ++screen_.cursorRow;
    }
}

void Console::write_character(std::uint8_t character) {
    // The wrap waits for the next character, so filling column 80 of the bottom row does not
    // scroll the screen yet.
    if (screen_.cursorColumn > kColumns) line_end();
    write_cell(screen_.cursorRow, screen_.cursorColumn, character);
    ++screen_.cursorColumn;
}

void Console::print_text(std::string_view text, LineEnd lineEnd) {
    // An item that would run past column 80 starts on the next row, unless it
    // already starts in column 1.
    const int k = screen_.cursorColumn - 1;
    // At column 71, k is 70: ten characters still fit, eleven move to the next row. At column 81
    // no room is left, so any non-empty text moves down first.
    if (static_cast<int>(text.size()) > kColumns - k && k != 0) line_end();
    for (const char c : text) write_character(static_cast<std::uint8_t>(c));
    if (lineEnd == LineEnd::Yes) line_end();
}

void Console::print_number(float value, LineEnd lineEnd) { print_text(number_text(value), lineEnd); }

void Console::print_spaces(int count) {
    // A count of 80 writes nothing, since the remainder is 0.
    const int n = count < 0 ? 0 : count % kColumns;
    for (int i = 0; i < n; ++i) write_character(' ');
}

void Console::tab_to(int column) {
    // Zero-based, to match the cursor column minus 1 below: column 85 gives 84 % 80 = 4, which is
    // column 5.
    const int target = ((column < 1 ? 1 : column) - 1) % kColumns;
    if (screen_.cursorColumn - 1 > target) line_end();
    while (screen_.cursorColumn - 1 < target) write_character(' ');
}

void Console::present() {
    const Point cursor{screen_.cursorColumn, screen_.cursorRow};
    // Has to be worked out before presentedCursor_ is overwritten. The first call has no earlier
    // cursor and counts as a move, which makes BlinkClock restart the cursor's blink when line
    // input is showing it.
    screen_.changes.cursorMoved =
        !presentedCursor_ || presentedCursor_->x != cursor.x || presentedCursor_->y != cursor.y;
    presentedCursor_ = cursor;
    host_.present(screen_, screen_.changes);
    // Cleared only after the host has received them; clearing earlier would hand it an empty set
    // and leave stale rows in its picture.
    screen_.changes = {};
}

float Console::clock_seconds() {
    const long hundredths = host_.time_of_day_hundredths();
    // Whole seconds and hundredths are split as integers first: 4530050 gives 45300 + 0.5. Late in
    // the day single precision holds steps of 1/128 second, so hundredths are then approximate.
    return static_cast<float>(hundredths / 100) + static_cast<float>(hundredths % 100) / 100.0f;
}

}  // namespace console
