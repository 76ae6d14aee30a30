// The circle geometry drill: propositions, circumference problems, and arc
// length and angles, chosen from a menu.
#pragma once

#include "console/console.h"

namespace circles {

void run_circles(console::Console& console);

}  // namespace circles
