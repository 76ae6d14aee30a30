// Picks the host a program runs on and runs it there: the window when a
// display is available, otherwise the terminal the program was started in
// (the graphics screen only where it draws sixel images). DRILLS_HOST=window
// or DRILLS_HOST=terminal forces the choice.
#pragma once

#include <functional>

#include "console/console.h"

namespace hosts {

enum class ScreenNeed { Text, Graphics };

// Returns the program's exit status: 0 when it ran (whichever way it ended),
// non-zero with a message on standard error when no host could show it.
int run_with_best_host(const char* programName, ScreenNeed need,
                       std::function<void(console::Console&)> program);

}  // namespace hosts
