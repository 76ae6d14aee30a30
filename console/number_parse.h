// Reading numbers typed by the student: the grammar of line input and of
// value_of. Blanks inside a number are ignored ("1 2.5" is 12.5).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace console {

struct ParsedNumber {
    float value = 0;
    bool overflow = false;   // beyond the single-precision range
    std::size_t length = 0;  // characters taken from the text, blanks included
};

// Reads the longest number at the start of text (after leading blanks),
// rounded to single precision. A type character ("!", "#", "%", "&") right
// after it is taken and leaves the value as it is ("40000%" is 40000).
// Nothing when the text does not start with a number.
std::optional<ParsedNumber> parse_number(std::string_view text);

// The numeric value of a text: its leading number, or 0.
float value_of(std::string_view text);

// True for the blanks that line input and value_of skip.
inline bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

}  // namespace console
