// Runs the replay tool as outside checks do and takes what it prints. The
// test target defines REPLAY_PATH as the tool's path.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

struct ReplayRun {
    int status = -1;  // exit status, -1 when it did not exit normally
    std::string out;  // standard output
};

// A shell command's exit status and what it prints on standard output.
inline ReplayRun run_shell(const std::string& command) {
    ReplayRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// replay with the given (already shell-quoted) arguments; standard error is
// dropped.
inline ReplayRun run_replay(const std::string& arguments) {
    return run_shell(std::string(REPLAY_PATH) + " " + arguments + " 2>/dev/null");
}

inline std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace testing_support
