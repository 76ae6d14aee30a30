/*
 * Places text by moving the cursor first and then printing, so each helper leaves the cursor where
 * print_text does. Centring works in doubled columns to keep halves exact in integers.
 */
#include "console/text_at.h"

#include <algorithm>
#include <string>

namespace console {

void print_at(Console& console, int row, int column, std::string_view text, LineEnd lineEnd) {
    console.locate(row, column);
    console.print_text(text, lineEnd);
}

void print_at(Console& console, int row, int column, int attribute, std::string_view text, LineEnd lineEnd) {
    console.set_color(attribute);
    print_at(console, row, column, text, lineEnd);
}

int centred_column(std::size_t length) {
    // Far wider than any screen, and small enough for the arithmetic below.
    const int width = static_cast<int>(std::min<std::size_t>(length, 1u << 20));
    const int twice = kColumns - width;  // twice the column
    // Rounds down for negatives too, where plain division would round towards zero: length 83
    // gives twice -3 and lower -2. Length 77 gives 3 and 1, and the odd 1 then moves up to 2.
    const int lower = twice >= 0 ? twice / 2 : -((1 - twice) / 2);
    if (twice % 2 == 0) return lower;
    return lower % 2 == 0 ? lower : lower + 1;
}

void print_centred(Console& console, int row, std::string_view text, LineEnd lineEnd) {
    print_at(console, row, centred_column(text.size()), text, lineEnd);
}

void clear_rows(Console& console, int first, int last) {
    const std::string blanks(kColumns - 1, ' ');
    for (int row = first; row <= last; ++row) print_at(console, row, 1, blanks);
}

}  // namespace console
