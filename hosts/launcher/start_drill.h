// What a drill's main does: answer the command line, and when that lets
// the drill start, name its window's class and run it on the best host.
#pragma once

#include <functional>

#include "console/console.h"
#include "hosts/launcher/command_line.h"

namespace hosts {

// Returns the exit status: that of the command line's answer (0 for --help
// and --version, 2 for anything else) or that of run_with_best_host.
int start_drill(const ProgramFacts& program, int argc, const char* const argv[],
                std::function<void(console::Console&)> run);

}  // namespace hosts
