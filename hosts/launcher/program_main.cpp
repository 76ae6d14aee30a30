// The executable of one drill program. Compiled once per program (see
// cmake/programs.cmake), with DRILLS_PROGRAM_HEADER naming its header,
// DRILLS_PROGRAM_RUN its run function, DRILLS_PROGRAM_NAME its name and
// DRILLS_PROGRAM_SCREEN the screen it needs.
#include DRILLS_PROGRAM_HEADER

#include "hosts/launcher/launcher.h"

int main() { return hosts::run_with_best_host(DRILLS_PROGRAM_NAME, DRILLS_PROGRAM_SCREEN, DRILLS_PROGRAM_RUN); }
