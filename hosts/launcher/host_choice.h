// The launcher's decision, apart from opening anything, so that it can be
// checked on its own.
#pragma once

#include <string>

#include "hosts/launcher/launcher.h"

namespace hosts {

enum class HostKind { Window, Terminal, None };

struct HostChoiceInput {
    const char* forced = nullptr;  // DRILLS_HOST, if set
    bool windowBuilt = true;       // the window host is part of this build
    bool terminalBuilt = true;     // the terminal host is part of this build (not on Windows)
    bool displaySet = false;       // DISPLAY or WAYLAND_DISPLAY names a display
    bool inTerminal = false;       // standard input and output are a terminal
    ScreenNeed need = ScreenNeed::Text;
};

struct HostChoice {
    HostKind first = HostKind::None;
    // Tried when the first cannot be opened; None when there is no other.
    HostKind fallback = HostKind::None;
    std::string problem;  // why nothing can be tried (with first None)
};

HostChoice choose_host(const char* programName, const HostChoiceInput& input);

}  // namespace hosts
