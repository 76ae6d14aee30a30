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

// What the terminal can do beyond plain ANSI.
struct TerminalTraits {
    bool trueColour = true;     // 24-bit SGR colours; otherwise the nearest of the 16 ANSI colours
    bool linuxConsole = false;  // cursor shapes by the Linux console's own sequence
};

// Picks the traits from TERM and COLORTERM.
TerminalTraits traits_from_environment();

// One shown cell: the glyph and its resolved colours, so that a palette
// change shows up as a difference in every cell it touches.
struct TerminalCell {
    std::uint8_t character = ' ';
    std::uint32_t foreground = 0;
    std::uint32_t background = 0;
    bool blink = false;
    bool operator==(const TerminalCell& other) const {
        return character == other.character && foreground == other.foreground && background == other.background &&
               blink == other.blink;
    }
    bool operator!=(const TerminalCell& other) const { return !(*this == other); }
};

class FrameWriter {
public:
    explicit FrameWriter(TerminalTraits traits) : traits_(traits) {}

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
    void append_colour(std::string& out, std::uint32_t rgb, bool background) const;

    TerminalTraits traits_;
    std::vector<TerminalCell> front_;  // empty: nothing known about the terminal
    int rows_ = 0;
    Pen pen_;
    int row_ = -1, column_ = -1;  // where the terminal's cursor stands, -1 unknown
    std::optional<bool> visible_;      // the terminal's cursor, nothing when unknown
    std::optional<bool> insertShape_;  // its shape
};

}  // namespace hosts
