// Opens the window host for the launcher. Where the window lives in a
// module of its own (window_module.h), the module is loaded here, on the
// first call, from the library folder beside the program's own folder
// (../lib/mathdrills/ of an installed program, the same place in the build
// tree); otherwise the host linked into the program is opened directly.
#pragma once

#include <memory>
#include <string>

#include "console/host.h"

namespace hosts {

struct WindowOpening {
    std::unique_ptr<console::Host> host;  // null when no window was opened
    std::string error;                    // why not
    // The window module itself could not be loaded: a fault of the
    // installation, worth telling even when another host takes over.
    bool moduleMissing = false;
};

WindowOpening open_window_host(const char* title);

}  // namespace hosts
