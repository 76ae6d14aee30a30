// Combined algebraic operations: the student simplifies an expression by
// typing the one term of the simplified form that is left blank.
#pragma once

#include "console/console.h"

namespace algebra {

void run_algebra(console::Console& console);

}  // namespace algebra
