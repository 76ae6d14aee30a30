// The drills the replay tool can run, by name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console/console.h"

namespace replay {

using ProgramFunction = std::function<void(console::Console&)>;

struct ProgramEntry {
    std::string name;
    ProgramFunction run;
};

const std::vector<ProgramEntry>& programs();

}  // namespace replay
