// What the host asks a terminal about itself at start, and the reading of
// its answers out of the bytes that come back, which may hold keys typed
// meanwhile as well.
#pragma once

#include <string>
#include <string_view>

#include "hosts/terminal/sixel_screen.h"

namespace hosts {

struct TerminalAnswers {
    // The primary device attributes came. Every terminal answers them and
    // answers in order, so they are asked last: once they are here, any
    // other answer is too.
    bool attributes = false;
    bool sixel = false;             // "4" among the attributes
    PixelSize cell;                 // CSI 6 ; height ; width t
    PixelSize textArea;             // CSI 4 ; height ; width t
    bool keyboardProtocol = false;  // CSI ? flags u: the progressive keyboard protocol
    bool directColour = false;      // the 24-bit colour set came back as set
};

// The queries: cell size, text area size, keyboard protocol flags, with
// `askColour` a 24-bit background set and read back (then reset), and the
// primary device attributes.
std::string terminal_queries(bool askColour);

// Takes every answer out of `bytes` into `answers` and returns the rest, in
// order. A sequence cut off at the end stays in the rest.
std::string take_answers(std::string_view bytes, TerminalAnswers& answers);

// The cell size: as the terminal answered, else its text area or the pixel
// size the system keeps for it (`pixels`, 0 when unknown) divided by its
// size in cells.
PixelSize cell_size(const TerminalAnswers& answers, PixelSize pixels, int columns, int rows);

}  // namespace hosts
