// Text at a place on the screen: at a cell, centred on the row, and blank
// rows. Rows and columns count from 1 and are clamped as `locate` clamps them;
// text is code page 437 and follows the fit and wrap rules of `print_text`.
#pragma once

#include <cstddef>
#include <string_view>

#include "console/console.h"

namespace console {

// Writes `text` from (row, column) in the colours already set, with a line
// end unless told otherwise.
void print_at(Console& console, int row, int column, std::string_view text, LineEnd lineEnd = LineEnd::Yes);

// The same in foreground `attribute` on the background already set; the
// attribute stays the text colour afterwards.
void print_at(Console& console, int row, int column, int attribute, std::string_view text,
              LineEnd lineEnd = LineEnd::Yes);

// The column at which a text of `length` characters stands centred on the 80
// columns: (80 - length) / 2 to the nearest integer, a half going to the even
// neighbour. Below 1 for a text wider than the row.
int centred_column(std::size_t length);

// Writes `text` centred on `row` in the colours already set, with a line end
// unless told otherwise.
void print_centred(Console& console, int row, std::string_view text, LineEnd lineEnd = LineEnd::Yes);

// Blanks over columns 1-79 of rows first..last in the colours already set,
// each with a line end; column 80 keeps what it has. The line end scrolls the
// screen on its last rows as any line end does, so the drills clear above them.
void clear_rows(Console& console, int first, int last);

}  // namespace console
