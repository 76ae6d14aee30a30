// The introduction screen and the unit tables that stay at the top of the
// screen while the problems are worked.
#pragma once

#include "console/console.h"

namespace conversions {

// The title, the general procedure and the two worked examples, then
// "PRESS ANY KEY"; the key is taken and the screen cleared. The title panel's
// frame takes the colours current at the call.
void show_introduction(console::Console& console);

// The three unit-table panels on rows 2-14.
void draw_unit_tables(console::Console& console);

}  // namespace conversions
