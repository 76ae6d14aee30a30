#include "hosts/launcher/launcher.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "hosts/launcher/host_choice.h"
#include "hosts/terminal/terminal_host.h"
#ifdef DRILLS_HAVE_WINDOW
#include "hosts/window/window_host.h"
#endif

namespace hosts {

namespace {

bool names_display(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Runs the program on a host that opened; the host stays in charge of its
// device until it is destroyed here, also when the program ends by an
// exception the console does not know.
template <typename Host>
void run_on(Host& host, const std::function<void(console::Console&)>& program) {
    console::Console console(host);
    console::run_program(console, program);
}

}  // namespace

int run_with_best_host(const char* programName, ScreenNeed need, std::function<void(console::Console&)> program) {
    HostChoiceInput input;
    input.forced = std::getenv("DRILLS_HOST");
#ifdef DRILLS_HAVE_WINDOW
    input.windowBuilt = true;
#else
    input.windowBuilt = false;
#endif
    input.displaySet = names_display("DISPLAY") || names_display("WAYLAND_DISPLAY");
    input.inTerminal = ::isatty(0) && ::isatty(1);
    input.need = need;
    const HostChoice choice = choose_host(programName, input);
    if (choice.first == HostKind::None) {
        std::cerr << programName << ": " << choice.problem << '\n';
        return 1;
    }

    std::string windowError;
    for (const HostKind kind : {choice.first, choice.fallback}) {
        if (kind == HostKind::Window) {
#ifdef DRILLS_HAVE_WINDOW
            if (auto host = WindowHost::open(programName, windowError)) {
                run_on(*host, program);
                return 0;
            }
#endif
        } else if (kind == HostKind::Terminal) {
            std::string error;
            const auto screens =
                need == ScreenNeed::Graphics ? TerminalScreens::TextAndGraphics : TerminalScreens::TextOnly;
            if (auto host = TerminalHost::open(programName, screens, error)) {
                run_on(*host, program);
                return 0;
            }
            std::cerr << programName << ": " << error << '\n';
            return 1;
        }
    }
    const char* display = std::getenv("DISPLAY");
    std::cerr << programName << ": cannot open a window" << (display && *display ? std::string(" on display ") + display : "")
              << ": " << windowError << '\n';
    return 1;
}

}  // namespace hosts
