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
    std::string line(console::kPixelWidth, '0');
    for (int y = 0; y < console::kPixelHeight; ++y) {
        for (int x = 0; x < console::kPixelWidth; ++x) line[x] = hex[screen.pixel(x, y) & 15];
        out << line << '\n';
    }
}

std::string clock_text(long hundredths) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld:%02ld.%02ld", hundredths / 360000, hundredths / 6000 % 60,
                  hundredths / 100 % 60, hundredths % 100);
    return buffer;
}

long parse_clock(const std::string& text) {
    int h, m, s, c;
    char tail;
    if (text.size() != 11 || std::sscanf(text.c_str(), "%2d:%2d:%2d.%2d%c", &h, &m, &s, &c, &tail) != 4) return -1;
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59 || c < 0 || c > 99) return -1;
    return ((h * 60L + m) * 60 + s) * 100 + c;
}

void write_state(std::ostream& out, const console::Console& console, long clockHundredths, bool ended) {
    const Screen& screen = console.screen();
    out << "screen " << (screen.kind == console::ScreenKind::Graphics ? "graphics" : "text") << '\n';
    out << "size " << kColumns << 'x' << screen.rows << '\n';
    out << "cursor " << screen.cursorRow << ' ' << screen.cursorColumn << '\n';
    out << "colour " << screen.foreground << ' ' << screen.background << '\n';
    out << "palette";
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
    visible.blinkVisible = true;
    visible.cursorVisible = true;
    const auto frame = console::render_frame(screen, visible);
    write_png_rgb(out, frame.data(), screen.frame_width(), screen.frame_height());
}

}  // namespace replay
