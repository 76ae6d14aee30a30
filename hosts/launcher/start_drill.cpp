/*
 * Settles the command line first, so that a host is opened only when no exit status came back.
 */
#include "hosts/launcher/start_drill.h"

#include <cstdio>
#include <utility>

#include "hosts/launcher/launcher.h"
#include "hosts/launcher/window_class.h"

namespace hosts {

int start_drill(const ProgramFacts& program, int argc, const char* const argv[],
                std::function<void(console::Console&)> run) {
    if (const auto status = answer_command_line(program, argc, argv, stdout, stderr)) return *status;
    // Must come before the host opens: a class set after SDL has started would be missed.
    set_window_class(installed_name(program.name));
    return run_with_best_host(program.name, program.need, std::move(run));
}

}  // namespace hosts
