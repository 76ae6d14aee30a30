// English-metric unit conversions drilled by chains of conversion fractions:
// the student types the quantity that stands for the "?" as a number, one
// blank and a unit.
#pragma once

#include "console/console.h"

namespace conversions {

void run_conversions(console::Console& console);

}  // namespace conversions
