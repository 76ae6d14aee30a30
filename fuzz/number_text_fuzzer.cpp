// Printing a number and reading it back gives the value again within the
// seven-digit rounding, and the text has the shape of a number text.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "console/number_parse.h"
#include "console/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    float value;
    std::memcpy(&value, data, 4);
    if (!std::isfinite(value)) return 0;
    const std::string text = console::number_text(value);
    if (text.size() < 3 || (text[0] != ' ' && text[0] != '-') || text.back() != ' ') std::abort();
    if (text.find("0.") == 1 || text[text.size() - 2] == '.') std::abort();  // no "0." lead, no trailing "."
    const auto back = console::parse_number(text);
    if (!back || back->overflow) std::abort();
    const double error = std::fabs(static_cast<double>(back->value) - value);
    // Seven significant digits are within half a unit of the seventh digit,
    // plus the rounding of the read-back to single precision.
    const double allowed = std::fabs(static_cast<double>(value)) * 5.0000001e-7 +
                           std::fabs(static_cast<double>(value)) * 6e-8 + 1e-45;
    if (error > allowed) std::abort();
    return 0;
}
