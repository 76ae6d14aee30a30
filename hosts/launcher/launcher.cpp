/*
 * Gathers the build options, environment and terminal state into a HostChoiceInput, lets
 * choose_host rank the hosts, then tries them in that order. The first host that opens runs the
 * program, and the result is 0. A window that fails leaves its error in windowError for the
 * messages after the loop, unless the terminal takes over; a terminal that fails ends the attempt
 * at once.
 */
#include "hosts/launcher/launcher.h"

#include <cstdlib>
#include <string>

#include "hosts/launcher/host_choice.h"
#include "hosts/launcher/problem_report.h"
#ifdef DRILLS_HAVE_TERMINAL
#include <unistd.h>

#include "hosts/terminal/terminal_host.h"
#endif
#include "hosts/launcher/window_loader.h"

namespace hosts {

namespace {

#ifndef _WIN32
bool names_display(const char* variable) {
    // A variable set to empty text names no display.
    const char* value = std::getenv(variable);
    return value && *value;
}
#endif

// Runs the program on a host that opened; the host stays in charge of its
// device until it is destroyed here, also when the program ends by an
// exception the console does not know.
void run_on(console::Host& host, const std::function<void(console::Console&)>& program) {
    // The console is local to this call, so it is gone before the caller destroys the host it was
    // given.
    console::Console console(host);
    console::run_program(console, program);
}

}  // namespace

int run_with_best_host(const char* programName, ScreenNeed need,
                       std::function<void(console::Console&)> program) {
    HostChoiceInput input;
    input.forced = std::getenv("DRILLS_HOST");
#ifdef DRILLS_HAVE_WINDOW
    input.windowBuilt = true;
#else
    input.windowBuilt = false;
#endif
#ifdef _WIN32
    // The desktop is always there to open a window on.
    input.displaySet = true;
#else
    input.displaySet = names_display("DISPLAY") || names_display("WAYLAND_DISPLAY");
#endif
#ifdef DRILLS_HAVE_TERMINAL
    // Both ends must be a terminal: with output sent to a file or input from a pipe this is false.
    input.inTerminal = ::isatty(0) && ::isatty(1);
#else
    input.terminalBuilt = false;
#endif
    input.need = need;
    const HostChoice choice = choose_host(programName, input);
    if (choice.first == HostKind::None) {
        report_problem(programName, choice.problem);
        return 1;
    }

    std::string windowError;
    bool windowModuleMissing = false;
    // A fallback of None matches neither branch and is passed over.
    for (const HostKind kind : {choice.first, choice.fallback}) {
        if (kind == HostKind::Window) {
#ifdef DRILLS_HAVE_WINDOW
            WindowOpening window = open_window_host(programName);
            if (window.host) {
                run_on(*window.host, program);
                return 0;
            }
            windowError = window.error;
            windowModuleMissing = window.moduleMissing;
            // Told now, because a terminal that works would otherwise hide it; other window errors
            // are not reported when the terminal takes over.
            if (window.moduleMissing && choice.fallback == HostKind::Terminal) {
                report_problem(programName, windowError + "; running in the terminal instead.");
            }
#endif
        } else if (kind == HostKind::Terminal) {
#ifdef DRILLS_HAVE_TERMINAL
            std::string error;
            const auto screens =
                need == ScreenNeed::Graphics ? TerminalScreens::TextAndGraphics : TerminalScreens::TextOnly;
            if (auto host = TerminalHost::open(programName, screens, error)) {
                run_on(*host, program);
                return 0;
            }
            // The terminal is the last host in any choice, so nothing is left to try.
            report_problem(programName, error);
            return 1;
#endif
        }
    }
    // Reached only when the window failed and no terminal followed. A module that did not load
    // says nothing about the display, so this message leaves the display out.
    if (windowModuleMissing) {
        report_problem(programName, windowError);
        return 1;
    }
#ifdef _WIN32
    report_problem(programName,
                   std::string(programName) + " needs a window, and none could be opened: " + windowError);
#else
    const char* display = std::getenv("DISPLAY");
    const std::string where = display && *display ? std::string(" on display ") + display : std::string();
    report_problem(programName, "cannot open a window" + where + ": " + windowError);
#endif
    return 1;
}

}  // namespace hosts
