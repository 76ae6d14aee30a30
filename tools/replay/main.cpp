// replay: runs one drill on the scripted host and writes what its screen
// shows when the keys are used up (or when the program ends).
//
//   replay PROGRAM [--keys SCRIPT] [--keys-file FILE] [--clock HH:MM:SS.hh]
//          [--text FILE] [--attrs FILE] [--pixels FILE] [--state FILE] [--png FILE]
//   replay --help
//
// FILE "-" is standard output. Exit 0 on success, 2 on a usage error or when
// an output could not be written; a file that could not be written in full is
// not left behind under its name.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "hosts/script/scripted_host.h"
#include "tools/replay/dumps.h"
#include "tools/replay/programs.h"

namespace {

constexpr int kUsageError = 2;

const char* kUsage =
    "usage: replay PROGRAM [--keys SCRIPT] [--keys-file FILE] [--clock HH:MM:SS.hh]\n"
    "              [--text FILE] [--attrs FILE] [--pixels FILE] [--state FILE] [--png FILE]\n"
    "       replay --help\n"
    "PROGRAM is circles, triangles, equations, conversions or algebra; FILE - is standard output.\n";

struct Output {
    std::string kind;  // text, attrs, pixels, state, png
    std::string path;
};

int usage_error(const std::string& message) {
    std::cerr << "replay: " << message << '\n' << kUsage;
    return kUsageError;
}

int print_usage() {
    std::cout << kUsage << std::flush;
    if (std::cout) return 0;
    std::cerr << "replay: cannot write standard output\n";
    return kUsageError;
}

bool is_help(const std::string& argument) { return argument == "--help"; }

// ---- Files -------------------------------------------------------------
// Each returns an empty text on success, otherwise the reason it failed.

std::string last_error() { return std::strerror(errno); }

std::string read_whole_file(const std::string& path, std::string& contents) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return last_error();
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {  // a directory fails here
            const std::string reason = last_error();
            ::close(fd);
            return reason;
        }
        if (n == 0) break;
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    return ::close(fd) == 0 ? "" : last_error();
}

std::string write_all(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return last_error();
        done += static_cast<std::size_t>(n);
    }
    return "";
}

// Writes and closes fd, keeping the first failure.
std::string write_and_close(int fd, const std::string& bytes) {
    std::string reason = write_all(fd, bytes);
    if (::close(fd) != 0 && reason.empty()) reason = last_error();
    return reason;
}

// A regular file is written under a temporary name beside it and renamed
// over `path` only once every byte is written and the file closed, so a
// failed write leaves the old file (or none); a file replaced keeps its
// permissions. A symbolic link is followed to the file it names. Anything
// else that exists already (a device such as /dev/null, a pipe) is written in
// place: there is nothing to rename over.
std::string write_file(const std::string& path, const std::string& bytes) {
    struct stat info {};
    const bool exists = ::stat(path.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) return last_error();
        return write_and_close(fd, bytes);
    }
    std::string target = path;
    if (exists) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = target + ".replay-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return last_error();
    }
    std::string reason;
    if (exists && ::fchmod(fd, info.st_mode & 07777) != 0) reason = last_error();
    if (reason.empty()) {
        reason = write_and_close(fd, bytes);
    } else {
        ::close(fd);
    }
    if (reason.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) reason = last_error();
    if (!reason.empty()) ::unlink(temporary.c_str());
    return reason;
}

// The output's bytes for one dump, or false when the screen has no such view.
bool render(const Output& output, const console::Console& console, long clock, bool ended,
            std::string& bytes) {
    const console::Screen& screen = console.screen();
    if (output.kind == "pixels" && screen.kind != console::ScreenKind::Graphics) return false;
    std::ostringstream out;
    if (output.kind == "text") replay::write_text(out, screen);
    if (output.kind == "attrs") replay::write_attributes(out, screen);
    if (output.kind == "pixels") replay::write_pixels(out, screen);
    if (output.kind == "state") replay::write_state(out, console, clock, ended);
    if (output.kind == "png") replay::write_png(out, screen);
    bytes = out.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage_error("no program named");
    const std::string name = argv[1];
    if (is_help(name)) return print_usage();
    const replay::ProgramEntry* program = nullptr;
    for (const auto& entry : replay::programs()) {
        if (entry.name == name) program = &entry;
    }
    if (!program) return usage_error("unknown program '" + name + "'");

    hosts::KeyScript script;
    long clock = 12L * 3600 * 100;
    std::vector<Output> outputs;
    try {
        for (int i = 2; i < argc; ++i) {
            const std::string option = argv[i];
            if (is_help(option)) return print_usage();
            if (i + 1 >= argc) return usage_error("option " + option + " needs a value");
            const std::string value = argv[++i];
            if (option == "--keys") {
                hosts::parse_key_script(value, script);
            } else if (option == "--keys-file") {
                std::string contents;
                const std::string reason = read_whole_file(value, contents);
                if (!reason.empty()) return usage_error("cannot read keys file '" + value + "': " + reason);
                hosts::parse_key_script(contents, script);
            } else if (option == "--clock") {
                clock = replay::parse_clock(value);
                if (clock < 0) return usage_error("--clock takes HH:MM:SS.hh, not '" + value + "'");
            } else if (option == "--text" || option == "--attrs" || option == "--pixels" ||
                       option == "--state" || option == "--png") {
                outputs.push_back({option.substr(2), value});
            } else {
                return usage_error("unknown option " + option);
            }
        }
    } catch (const hosts::KeyScriptError& error) {
        return usage_error(error.what());
    }

    hosts::ScriptedHost host(std::move(script), clock);
    console::Console console(host);
    const auto reason = console::run_program(console, program->run);
    const bool ended = reason != console::ProgramEnd::Reason::ScriptDone;

    int status = 0;
    bool wroteStandardOutput = false;
    for (const Output& output : outputs) {
        std::string bytes;
        if (!render(output, console, host.time_of_day_hundredths(), ended, bytes)) {
            std::cerr << "replay: --pixels needs the graphics screen; " << name << " shows a text screen\n";
            status = kUsageError;
            continue;
        }
        const bool toStandardOutput = output.path == "-";
        wroteStandardOutput = wroteStandardOutput || toStandardOutput;
        const std::string failure =
            toStandardOutput ? write_all(STDOUT_FILENO, bytes) : write_file(output.path, bytes);
        if (!failure.empty()) {
            const std::string what = toStandardOutput ? "standard output" : "'" + output.path + "'";
            std::cerr << "replay: cannot write " << what << ": " << failure << '\n';
            status = kUsageError;
        }
    }
    // A pipe or file behind standard output may only report a failure when it
    // is closed.
    if (wroteStandardOutput && ::close(STDOUT_FILENO) != 0 && status == 0) {
        std::cerr << "replay: cannot write standard output: " << last_error() << '\n';
        status = kUsageError;
    }
    return status;
}
