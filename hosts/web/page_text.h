// What the page shows beside the canvas: the console's Caps Lock state (the
// CAPS badge) and the screen's text (the mirror for screen readers). Sent at
// each wait for a key, when the screen holds what the student reads next.
#pragma once

#include <string>

#include "console/console.h"

namespace hosts {

// The text grid as UTF-8: one line of 80 characters per row, each ended by
// a newline, code page 437 converted as the replay tool's text dump does.
std::string screen_text(const console::Screen& screen);

// Hands the page the console's Caps Lock state, the text grid and the
// cursor's row.
void tell_page_waiting(const console::Console& console);

}  // namespace hosts
