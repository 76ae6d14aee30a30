/*
 * Writes a console screen to a stream as characters, attributes, pixel colours, named state lines
 * or a PNG image, and converts clock times to and from text. The three grid dumps print one line
 * per screen row, counting cells from 1 but pixels from 0. The state dump formats its time through
 * the same clock function that callers can use directly. Nothing is kept between calls, and the
 * screen is only read.
 */
#include "tools/replay/dumps.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "console/cp437.h"
#include "console/render.h"
#include "tools/replay/png.h"

namespace replay {

using console::kColumns;
using console::Screen;

void write_text(std::ostream& out, const Screen& screen) {
    for (int row = 1; row <= screen.rows; ++row) {
        std::string line;
        for (int column = 1; column <= kColumns; ++column) {
            line += console::cp437_to_utf8(screen.cell(row, column).character);
        }
        out << line << '\n';
    }
}

// Three hex digits per cell: bit 4 of the foreground, its low four bits, then the background's low
// three. Foreground 30 on background 4 prints as "1e4".
void write_attributes(std::ostream& out, const Screen& screen) {
    static const char* hex = "0123456789abcdef";
    for (int row = 1; row <= screen.rows; ++row) {
        std::string line;
        for (int column = 1; column <= kColumns; ++column) {
            const console::Cell& cell = screen.cell(row, column);
            line += hex[(cell.foreground >> 4) & 1];
            line += hex[cell.foreground & 15];
            line += hex[cell.background & 7];
        }
        out << line << '\n';
    }
}

void write_pixels(std::ostream& out, const Screen& screen) {
    static const char* hex = "0123456789abcdef";
    // Sized once and reused, since every position is overwritten for each row.
    std::string line(console::kPixelWidth, '0');
    for (int y = 0; y < console::kPixelHeight; ++y) {
        for (int x = 0; x < console::kPixelWidth; ++x) line[x] = hex[screen.pixel(x, y) & 15];
        out << line << '\n';
    }
}

// Hours are not wrapped: 4529678 gives "12:34:56.78", and a full day, 8640000, gives
// "24:00:00.00", which parse_clock rejects.
std::string clock_text(long hundredths) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld:%02ld.%02ld", hundredths / 360000,
                  hundredths / 6000 % 60, hundredths / 100 % 60, hundredths % 100);
    return buffer;
}

long parse_clock(const std::string& text) {
    // Exactly two digits in each field: no blanks, signs or other widths.
    static const std::string shape = "00:00:00.00";
    // The length check comes first because the loop and the field reads index the text without
    // bounds checks.
    if (text.size() != shape.size()) return -1;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A '0' in the shape stands for any digit; other positions must match exactly.
        if (shape[i] == '0' ? !digit : text[i] != shape[i]) return -1;
    }
    auto field = [&](std::size_t at) { return (text[at] - '0') * 10L + (text[at + 1] - '0'); };
    const long h = field(0), m = field(3), s = field(6), c = field(9);
    // Hundredths need no check, as two digits can't exceed 99.
    if (h > 23 || m > 59 || s > 59) return -1;
    return ((h * 60 + m) * 60 + s) * 100 + c;
}

void write_state(std::ostream& out, const console::Console& console, long clockHundredths, bool ended) {
    const Screen& screen = console.screen();
    out << "screen " << (screen.kind == console::ScreenKind::Graphics ? "graphics" : "text") << '\n';
    out << "size " << kColumns << 'x' << screen.rows << '\n';
    out << "cursor " << screen.cursorRow << ' ' << screen.cursorColumn << '\n';
    out << "colour " << screen.foreground << ' ' << screen.background << '\n';
    out << "palette";
    // The cast makes entries print as numbers even if their type is a character type.
    for (const auto value : screen.palette) out << ' ' << static_cast<int>(value);
    out << '\n';
    out << "pen " << screen.pen.x << ' ' << screen.pen.y << '\n';
    out << "drawing-colour " << screen.drawingColour << '\n';
    out << "caps-lock " << (console.caps_lock() ? "on" : "off") << '\n';
    out << "clock " << clock_text(clockHundredths) << '\n';
    out << "ended " << (ended ? "yes" : "no") << '\n';
}

void write_png(std::ostream& out, const Screen& screen) {
    console::FrameOptions visible;
    // Blinking text and the cursor are both drawn, so the image doesn't depend on a blink phase.
    visible.blinkVisible = true;
    visible.cursorVisible = true;
    const auto frame = console::render_frame(screen, visible);
    write_png_rgb(out, frame.data(), screen.frame_width(), screen.frame_height());
}

}  // namespace replay
