// The executable of one drill program. Compiled once per program (see
// cmake/programs.cmake), with DRILLS_PROGRAM_HEADER naming its header,
// DRILLS_PROGRAM_RUN its run function, DRILLS_PROGRAM_NAME, _TITLE and
// _SUMMARY its name and description and DRILLS_PROGRAM_SCREEN the screen it
// needs.
#include DRILLS_PROGRAM_HEADER

#include "hosts/launcher/start_drill.h"

int main(int argc, char** argv) {
    const hosts::ProgramFacts program{DRILLS_PROGRAM_NAME, DRILLS_PROGRAM_TITLE, DRILLS_PROGRAM_SUMMARY,
                                      DRILLS_PROGRAM_SCREEN};
    return hosts::start_drill(program, argc, argv, DRILLS_PROGRAM_RUN);
}
