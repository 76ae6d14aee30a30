// The replay tool's views of a screen: text, attributes, pixels, state, PNG.
#pragma once

#include <ostream>
#include <string>

#include "console/console.h"

namespace replay {

void write_text(std::ostream& out, const console::Screen& screen);
void write_attributes(std::ostream& out, const console::Screen& screen);
void write_pixels(std::ostream& out, const console::Screen& screen);
void write_state(std::ostream& out, const console::Console& console, long clockHundredths, bool ended);
void write_png(std::ostream& out, const console::Screen& screen);

// "HH:MM:SS.hh" for hundredths since midnight (0 to a day), and back: two
// digits per field, nothing else; -1 when malformed or out of range.
std::string clock_text(long hundredths);
long parse_clock(const std::string& text);

}  // namespace replay
