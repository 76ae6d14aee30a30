/*
 * Decides from plain facts which host to try first and which second, and opens nothing itself. A
 * forced choice is settled first and leaves by its own return without a fallback; after it come
 * the window, then the terminal, then a message saying what was lacking. A result with first still
 * None carries a problem text.
 */
#include "hosts/launcher/host_choice.h"

#include <string_view>

namespace hosts {

HostChoice choose_host(const char* programName, const HostChoiceInput& input) {
    const std::string name = programName;
    const bool graphics = input.need == ScreenNeed::Graphics;
    // Whether the terminal draws the graphics screen is known only once it
    // has answered; the terminal host refuses it there if not.
    const bool terminalUsable = input.terminalBuilt && input.inTerminal;
    HostChoice choice;

    // A DRILLS_HOST that is set but empty counts as not set.
    if (input.forced && *input.forced) {
        const std::string_view forced = input.forced;
        if (forced == "window") {
            if (!input.windowBuilt) {
                choice.problem = name + " was built without its window (SDL2 was missing).";
            } else {
                // displaySet is not consulted here, so a missing display shows up only when the
                // window is opened.
                choice.first = HostKind::Window;
            }
        } else if (forced == "terminal") {
            if (!input.terminalBuilt) {
                choice.problem =
                    name + " runs only in its window here: it was built without the terminal host.";
            } else if (!input.inTerminal) {
                choice.problem = name + " was asked to run in the terminal, but it was not started in one.";
            } else {
                choice.first = HostKind::Terminal;
            }
        } else {
            choice.problem =
                "DRILLS_HOST is '" + std::string(forced) + "'; it may be 'window' or 'terminal'.";
        }
        return choice;
    }

    if (input.windowBuilt && input.displaySet) {
        choice.first = HostKind::Window;
        if (terminalUsable) choice.fallback = HostKind::Terminal;
        return choice;
    }
    if (terminalUsable) {
        choice.first = HostKind::Terminal;
        return choice;
    }
    if (graphics) {
        // With the window built, coming this far means displaySet was false, since the branch
        // above would have returned.
        choice.problem = name + " draws figures and needs a window, but no display was found" +
                         (input.windowBuilt ? " (DISPLAY is not set)." : " (it was built without SDL2).");
    } else {
        choice.problem =
            name +
            " needs a window or a terminal: no display was found and it was not started in a terminal.";
    }
    return choice;
}

}  // namespace hosts
