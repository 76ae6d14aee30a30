#include "hosts/launcher/problem_report.h"

#include <cstdio>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace hosts {

void report_problem(const char* programName, const std::string& message) {
#ifdef _WIN32
    // Started from a command line with its output redirected, the program
    // has a standard error and the message goes there, where a script sees
    // it and nothing waits for a click.
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (error == nullptr || error == INVALID_HANDLE_VALUE) {
        MessageBoxA(nullptr, message.c_str(), programName, MB_OK | MB_ICONERROR);
        return;
    }
#endif
    std::fprintf(stderr, "%s: %s\n", programName, message.c_str());
}

}  // namespace hosts
