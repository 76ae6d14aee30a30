// The command line of a drill. The drills themselves take no arguments: the
// launcher answers --help and --version and refuses everything else, all
// before a host is chosen, so that asking never opens a window or takes
// over the terminal.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "hosts/launcher/launcher.h"

namespace hosts {

// A drill as its help describes it.
struct ProgramFacts {
    const char* name;     // short name, as in the build tree: "equations"
    const char* title;    // "Equations"
    const char* summary;  // one sentence on what it drills, ending in a full stop
    ScreenNeed need;
};

// The name a drill is installed under, "mathdrills-equations"; its window
// class, desktop entry, icon and manual page carry the same name.
std::string installed_name(const char* name);

// Answers the arguments argv[1..argc-1]. None: nothing is written and the
// result is empty, the drill starts. Exactly "--help" or "-h": the help on
// `out`, 0. Exactly "--version": the version on `out`, 0. Anything else,
// also a second argument: a one-line usage on `err`, 2. When `out` cannot
// be written, a message on `err` and 1. The texts name the program as argv[0]
// does (its last path part), or by its installed name when argv[0] is empty.
std::optional<int> answer_command_line(const ProgramFacts& program, int argc, const char* const argv[],
                                       std::FILE* out, std::FILE* err);

}  // namespace hosts
