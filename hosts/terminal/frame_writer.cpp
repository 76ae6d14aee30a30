#include "hosts/terminal/frame_writer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "console/cp437.h"

namespace hosts {

namespace {

// The 16 ANSI colours as most terminals show them, in ANSI order (black,
// red, green, yellow, blue, magenta, cyan, white, then the bright ones).
constexpr std::array<std::uint32_t, 16> kAnsiColours = {
    0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA, 0x00AAAA, 0xAAAAAA,
    0x555555, 0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF,
};

int distance(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        sum += d * d;
    }
    return sum;
}

int nearest_ansi(std::uint32_t rgb) {
    int best = 0;
    for (int i = 1; i < 16; ++i) {
        if (distance(rgb, kAnsiColours[i]) < distance(rgb, kAnsiColours[best])) best = i;
    }
    return best;
}

// Colours 16-255 of a 256-colour terminal: a 6x6x6 cube, then 24 greys.
std::uint32_t indexed_rgb(int index) {
    if (index >= 232) {
        const auto grey = static_cast<std::uint32_t>(8 + 10 * (index - 232));
        return grey << 16 | grey << 8 | grey;
    }
    constexpr std::uint32_t kLevels[] = {0, 95, 135, 175, 215, 255};
    const int cube = index - 16;
    return kLevels[cube / 36] << 16 | kLevels[cube / 6 % 6] << 8 | kLevels[cube % 6];
}

int nearest_indexed(std::uint32_t rgb) {
    int best = 16;
    for (int i = 17; i < 256; ++i) {
        if (distance(rgb, indexed_rgb(i)) < distance(rgb, indexed_rgb(best))) best = i;
    }
    return best;
}

TerminalCell shown_cell(const console::Screen& screen, const console::Cell& cell) {
    return {cell.character, console::palette_rgb(screen.palette[cell.foreground & 15]),
            console::palette_rgb(screen.palette[cell.background & 7]), cell.foreground >= 16};
}

}  // namespace

TerminalTraits traits_from_environment() {
    TerminalTraits traits;
    const char* term = std::getenv("TERM");
    const char* colourTerm = std::getenv("COLORTERM");
    const std::string_view termName = term ? term : "";
    const std::string_view colourName = colourTerm ? colourTerm : "";
    traits.linuxConsole = termName == "linux";
    // The Linux console and plain VT terminals have only the 16 colours;
    // everything else in use today takes 24-bit colour (tmux converts it
    // for an outer terminal that lacks it).
    auto ends_with = [termName](std::string_view end) {
        return termName.size() >= end.size() && termName.substr(termName.size() - end.size()) == end;
    };
    const bool fewColours = traits.linuxConsole || termName == "vt100" || termName == "vt220" ||
                            termName == "ansi" || ends_with("-16color") || ends_with("-8color");
    if (colourName == "truecolor" || colourName == "24bit") {
        traits.colours = ColourMode::Direct;
    } else {
        traits.colours = fewColours ? ColourMode::Ansi16 : ColourMode::Indexed256;
    }
    return traits;
}

const char* FrameWriter::reset_sequence(const TerminalTraits& traits) {
    // CAN ends any sequence a signal cut short; then default colours, the
    // cursor shown in its usual shape, autowrap back on, main screen back.
    return traits.linuxConsole ? "\x18\x1b[0m\x1b[?0c\x1b[?25h\x1b[?7h\x1b[?1049l"
                               : "\x18\x1b[0m\x1b[0 q\x1b[?25h\x1b[?7h\x1b[?1049l";
}

void FrameWriter::invalidate() {
    front_.clear();
    pen_.known = false;
    row_ = column_ = -1;
    visible_.reset();
    insertShape_.reset();
}

std::string sgr_colour(ColourMode mode, std::uint32_t rgb, bool background) {
    switch (mode) {
        case ColourMode::Direct:
            return (background ? "48;2;" : "38;2;") + std::to_string((rgb >> 16) & 0xFF) + ';' +
                   std::to_string((rgb >> 8) & 0xFF) + ';' + std::to_string(rgb & 0xFF);
        case ColourMode::Indexed256:
            return (background ? "48;5;" : "38;5;") + std::to_string(nearest_indexed(rgb));
        case ColourMode::Ansi16: break;
    }
    const int index = nearest_ansi(rgb);
    return std::to_string((background ? 40 : 30) + (index & 7) + (index >= 8 ? 60 : 0));
}

void FrameWriter::set_pen(std::string& out, const TerminalCell& cell) {
    if (pen_.known && pen_.foreground == cell.foreground && pen_.background == cell.background &&
        pen_.blink == cell.blink)
        return;
    std::string params;
    auto separate = [&params] {
        if (!params.empty()) params += ';';
    };
    if (!pen_.known) {
        params = "0";  // from a clean state: no bold, underline or reverse left over
        if (cell.blink) params += ";5";
    } else if (pen_.blink != cell.blink) {
        params = cell.blink ? "5" : "25";  // blink on / off
    }
    if (!pen_.known || pen_.foreground != cell.foreground) {
        separate();
        params += sgr_colour(traits_.colours, cell.foreground, false);
    }
    if (!pen_.known || pen_.background != cell.background) {
        separate();
        params += sgr_colour(traits_.colours, cell.background, true);
    }
    out += "\x1b[" + params + 'm';  // SGR: colours and blink
    pen_ = {true, cell.foreground, cell.background, cell.blink};
}

void FrameWriter::move_to(std::string& out, int row, int column) {
    if (row == row_ && column == column_) return;
    out += "\x1b[" + std::to_string(row + top_) + ';' + std::to_string(column + left_) + 'H';  // CUP
    row_ = row, column_ = column;
}

std::string FrameWriter::frame(const console::Screen& screen) {
    std::string out;
    const std::size_t count = static_cast<std::size_t>(console::kColumns) * screen.rows;
    const bool full = front_.size() != count || rows_ != screen.rows;
    if (full) {
        invalidate();
        out += "\x1b[0m\x1b[2J";  // clean slate: default colours, screen cleared
        front_.assign(count, TerminalCell{});
        rows_ = screen.rows;
        top_ = std::max(0, (terminalRows_ - screen.rows) / 2);
        left_ = std::max(0, (terminalColumns_ - console::kColumns) / 2);
    }

    const bool wantShown = screen.cursorVisible && screen.cursorColumn <= console::kColumns;

    std::string cells;
    for (int row = 1; row <= screen.rows; ++row) {
        for (int column = 1; column <= console::kColumns; ++column) {
            const std::size_t index = static_cast<std::size_t>(row - 1) * console::kColumns + (column - 1);
            const TerminalCell cell = shown_cell(screen, screen.cell(row, column));
            if (!full && front_[index] == cell) continue;
            move_to(cells, row, column);
            set_pen(cells, cell);
            cells += console::cp437_to_utf8(cell.character);
            front_[index] = cell;
            // Autowrap is off, so the last column keeps the cursor where it is.
            column_ = column < console::kColumns ? column + 1 : -1;
        }
    }

    if (!cells.empty() && visible_ != false) {
        out += "\x1b[?25l";  // hide the cursor while cells change under it
        visible_ = false;
    }
    out += cells;
    if (wantShown) {
        if (insertShape_ != screen.insertMode) {
            // An underline while typing over, a larger cursor in insert mode.
            if (traits_.linuxConsole) {
                out += screen.insertMode ? "\x1b[?4c" : "\x1b[?2c";  // lower half / underline
            } else {
                out += screen.insertMode ? "\x1b[1 q" : "\x1b[3 q";  // blinking block / underline
            }
            insertShape_ = screen.insertMode;
        }
        move_to(out, screen.cursorRow, screen.cursorColumn);
        if (visible_ != true) {
            out += "\x1b[?25h";  // show the cursor
            visible_ = true;
        }
    } else if (visible_ != false) {
        out += "\x1b[?25l";  // hide the cursor
        visible_ = false;
    }
    return out;
}

}  // namespace hosts
