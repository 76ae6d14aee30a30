/*
 * Copies the drills::kPrograms table into a vector on the first call to programs() and returns
 * that same vector ever after.
 */
#include "tools/replay/programs.h"

#include "program_table.h"

namespace replay {

const std::vector<ProgramEntry>& programs() {
    static const std::vector<ProgramEntry> entries = [] {
        std::vector<ProgramEntry> all;
        for (const drills::ProgramInfo& program : drills::kPrograms)
            all.push_back({program.name, program.run});
        return all;
    }();
    return entries;
}

}  // namespace replay
