// Keeps what the terminal shows (the front buffer) and turns a screen into
// the escape sequences that change only the cells that differ, as one piece
// of output per frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/screen.h"

namespace hosts {

// How colours are sent: as they are, or as the nearest of the terminal's
// 256 or 16.
enum class ColourMode { Direct, Indexed256, Ansi16 };

// What the terminal can do beyond plain ANSI.
struct TerminalTraits {
    ColourMode colours = ColourMode::Direct;
    bool linuxConsole = false;  // cursor shapes by the Linux console's own sequence
};

// Picks the traits from TERM and COLORTERM: 24-bit colour when COLORTERM is
// "truecolor" or "24bit", 16 colours on the Linux console and the plain VT
// and ANSI terminals (and any TERM ending in "-16color" or "-8color"),
// otherwise 256 (which a terminal's answer to a colour query may raise to
// 24-bit).
TerminalTraits traits_from_environment();

// The SGR parameters that select `rgb` as the foreground or background in
// `mode`: "38;2;R;G;B", "38;5;N" with N the nearest of colours 16-255 (the
// colour cube and the greys, which terminals show alike), or "3N"/"9N" with
// the nearest of the 16 ANSI colours (the old screen's 16 exactly).
std::string sgr_colour(ColourMode mode, std::uint32_t rgb, bool background);

// One shown cell: the glyph and its resolved colours, so that a palette
// change shows up as a difference in every cell it touches.
struct TerminalCell {
    std::uint8_t character = ' ';
    std::uint32_t foreground = 0;
    std::uint32_t background = 0;
    bool blink = false;
    bool operator==(const TerminalCell& other) const {
        return character == other.character && foreground == other.foreground &&
               background == other.background && blink == other.blink;
    }
    bool operator!=(const TerminalCell& other) const { return !(*this == other); }
};

class FrameWriter {
public:
    explicit FrameWriter(TerminalTraits traits) : traits_(traits) {}

    void set_colour_mode(ColourMode mode) { traits_.colours = mode, invalidate(); }

    // The terminal's size in cells: a screen smaller than it is drawn in its
    // middle. Redraws everything at the next frame.
    void set_terminal_size(int columns, int rows) {
        terminalColumns_ = columns, terminalRows_ = rows, invalidate();
    }

    // Forget what the terminal shows: the next frame clears it and draws
    // every cell (at the start, after a resize or a message).
    void invalidate();

    // The output that makes the terminal show `screen`, the cursor included;
    // empty when nothing changed.
    std::string frame(const console::Screen& screen);

    // The cursor shape reset and the sequences that leave the terminal as
    // the user had it; written by the restore path.
    static const char* reset_sequence(const TerminalTraits& traits);

private:
    struct Pen {
        bool known = false;
        std::uint32_t foreground = 0;
        std::uint32_t background = 0;
        bool blink = false;
    };

    void set_pen(std::string& out, const TerminalCell& cell);
    void move_to(std::string& out, int row, int column);

    TerminalTraits traits_;
    std::vector<TerminalCell> front_;  // empty: nothing known about the terminal
    int rows_ = 0;
    int terminalColumns_ = 0, terminalRows_ = 0;  // 0: as large as the screen
    int top_ = 0, left_ = 0;                      // cells above and left of the screen
    Pen pen_;
    int row_ = -1, column_ = -1;       // where the terminal's cursor stands, -1 unknown
    std::optional<bool> visible_;      // the terminal's cursor, nothing when unknown
    std::optional<bool> insertShape_;  // its shape
};

}  // namespace hosts
