// Which host a program gets, from its display, its terminal and DRILLS_HOST.
#include "hosts/launcher/host_choice.h"

#include <gtest/gtest.h>

namespace {

using hosts::HostKind;
using hosts::ScreenNeed;

// One row: the value of DRILLS_HOST (nullptr when it is not set), what the surroundings offer,
// what the drill needs, and the two hosts expected. None as the fallback means there is no second
// host to try.
struct ChoiceCase {
    const char* forced;
    bool display;
    bool terminal;
    ScreenNeed need;
    HostKind first;
    HostKind fallback;
};

TEST(HostChoice, Table) {
    // Left to itself the choice is the window when there is a display, else the terminal, and the
    // terminal is a fallback only behind the window. A forced host never has a fallback: "window"
    // is taken even without a display, but "terminal" still needs a terminal. Any other word gives
    // no host at all.
    const ChoiceCase cases[] = {
        {nullptr, true, true, ScreenNeed::Text, HostKind::Window, HostKind::Terminal},
        {nullptr, true, false, ScreenNeed::Text, HostKind::Window, HostKind::None},
        {nullptr, false, true, ScreenNeed::Text, HostKind::Terminal, HostKind::None},
        // A graphics drill may run in a terminal: the terminal host refuses it
        // there when the terminal does not draw sixel images.
        {nullptr, true, true, ScreenNeed::Graphics, HostKind::Window, HostKind::Terminal},
        {nullptr, false, true, ScreenNeed::Graphics, HostKind::Terminal, HostKind::None},
        {nullptr, false, false, ScreenNeed::Graphics, HostKind::None, HostKind::None},
        {nullptr, false, false, ScreenNeed::Text, HostKind::None, HostKind::None},
        {"", false, true, ScreenNeed::Text, HostKind::Terminal, HostKind::None},  // set but empty: as unset
        {"terminal", true, true, ScreenNeed::Text, HostKind::Terminal, HostKind::None},
        {"window", false, true, ScreenNeed::Text, HostKind::Window, HostKind::None},
        {"terminal", true, false, ScreenNeed::Text, HostKind::None, HostKind::None},
        {"terminal", true, true, ScreenNeed::Graphics, HostKind::Terminal, HostKind::None},
        {"browser", true, true, ScreenNeed::Text, HostKind::None, HostKind::None},
    };
    for (const auto& c : cases) {
        hosts::HostChoiceInput input;
        input.forced = c.forced;
        input.displaySet = c.display;
        input.inTerminal = c.terminal;
        input.need = c.need;
        const auto choice = hosts::choose_host("circles", input);
        const std::string label = std::string(c.forced ? c.forced : "-") + " display " +
                                  std::to_string(c.display) + " terminal " + std::to_string(c.terminal);
        EXPECT_EQ(choice.first, c.first) << label;
        EXPECT_EQ(choice.fallback, c.fallback) << label;
        // A problem is told exactly when no host was chosen, so a caller can rely on having either
        // a host or a message.
        EXPECT_EQ(choice.problem.empty(), c.first != HostKind::None) << label;
    }
}

TEST(HostChoice, MessagesSayWhatIsNeeded) {
    hosts::HostChoiceInput input;
    input.need = ScreenNeed::Graphics;
    // Nothing but the need is set, so this also relies on a fresh input having no display, no
    // terminal and no forced host.
    EXPECT_EQ(hosts::choose_host("circles", input).problem,
              "circles draws figures and needs a window, but no display was found (DISPLAY is not set).");
    // The forced value is judged before the need: the message is now about the variable, although
    // the missing display is still there.
    input.forced = "browser";
    EXPECT_EQ(hosts::choose_host("circles", input).problem,
              "DRILLS_HOST is 'browser'; it may be 'window' or 'terminal'.");
}

TEST(HostChoice, WithoutTheWindowBuiltTheTerminalIsTheOnlyChoice) {
    hosts::HostChoiceInput input;
    input.windowBuilt = false;
    input.displaySet = true;
    input.inTerminal = true;
    EXPECT_EQ(hosts::choose_host("equations", input).first, HostKind::Terminal);
    // Forcing a host that was not built is refused; it does not quietly give the terminal that the
    // call above chose.
    input.forced = "window";
    EXPECT_EQ(hosts::choose_host("equations", input).first, HostKind::None);
}

// Windows: no terminal host, the window with no fallback, and a forced
// terminal refused with the reason.
TEST(HostChoice, WithoutTheTerminalBuiltTheWindowIsTheOnlyChoice) {
    hosts::HostChoiceInput input;
    input.terminalBuilt = false;
    input.displaySet = true;
    input.inTerminal = true;
    const auto choice = hosts::choose_host("equations", input);
    EXPECT_EQ(choice.first, HostKind::Window);
    // With the same display and terminal a full build gives Terminal as the fallback, as the first
    // row of the table shows; here the build alone rules it out.
    EXPECT_EQ(choice.fallback, HostKind::None);
    input.forced = "terminal";
    EXPECT_EQ(hosts::choose_host("equations", input).problem,
              "equations runs only in its window here: it was built without the terminal host.");
}

}  // namespace
