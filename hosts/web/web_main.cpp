// One drill program in a web page. Compiled once per program (see
// cmake/programs.cmake), with DRILLS_PROGRAM_HEADER naming its header and
// DRILLS_PROGRAM_RUN its run function.
#include DRILLS_PROGRAM_HEADER

#include "hosts/web/web_host.h"

int main() {
    hosts::WebHost host;
    console::Console console(host);
    host.serve(console);
    const auto reason = console::run_program(console, DRILLS_PROGRAM_RUN);
    host.program_ended(reason);
    return 0;
}
