// Tells the user why a program could not start. On Windows a window program
// usually has no standard error to write to (started from the desktop), so
// the message is shown in a message box there.
#pragma once

#include <string>

namespace hosts {

void report_problem(const char* programName, const std::string& message);

}  // namespace hosts
