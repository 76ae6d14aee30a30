// Placing a text on the screen in the colours already set.
#pragma once

#include <string_view>

#include "console/console.h"

namespace conversions {

// Writes `text` at (row, column); the screens write their items with a line
// end unless something follows directly on the same row.
inline void print_at(console::Console& console, int row, int column, std::string_view text,
                     console::LineEnd lineEnd = console::LineEnd::Yes) {
    console.locate(row, column);
    console.print_text(text, lineEnd);
}

}  // namespace conversions
