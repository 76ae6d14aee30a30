/*
 * Turns the arguments after the program name into an exit status, or into no answer, which lets
 * the drill start. answer_command_line picks one of three texts: help and version are built whole
 * as strings and written to the output stream in one place, where a failed write is noticed, while
 * a refusal goes straight to the error stream. Each text carries the name worked out by
 * shown_name.
 */
#include "hosts/launcher/command_line.h"

#include <string_view>

// DRILLS_VERSION and DRILLS_BUG_REPORT_URL come from the build, where the
// version is set once for the whole project.
#ifndef DRILLS_VERSION
#error "DRILLS_VERSION must be defined by the build"
#endif
#ifndef DRILLS_BUG_REPORT_URL
#error "DRILLS_BUG_REPORT_URL must be defined by the build"
#endif

namespace hosts {

namespace {

// Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so a bare name is kept whole.
// "/usr/bin/drill" gives "drill"; a null, empty or slash-ended argv[0] leaves nothing and falls
// back to the installed name.
std::string shown_name(const ProgramFacts& program, int argc, const char* const argv[]) {
    const std::string_view invoked = argc > 0 && argv[0] ? argv[0] : "";
    const std::string_view last = invoked.substr(invoked.find_last_of('/') + 1);
    return last.empty() ? installed_name(program.name) : std::string(last);
}

// Adds `text` in lines of at most 78 characters, broken at spaces.
void add_wrapped(std::string& out, const std::string& text) {
    std::size_t lineStart = 0;
    while (text.size() - lineStart > 78) {
        // The space may sit right at lineStart + 78, as it is dropped and leaves 78 characters.
        // With no space to break at, the cut moves to the next one, so a longer word stays whole
        // on an overlong line.
        std::size_t cut = text.rfind(' ', lineStart + 78);
        if (cut == std::string::npos || cut <= lineStart) cut = text.find(' ', lineStart + 78);
        if (cut == std::string::npos) break;
        out.append(text, lineStart, cut - lineStart) += '\n';
        lineStart = cut + 1;
    }
    out.append(text, lineStart) += '\n';
}

std::string help(const ProgramFacts& program, const std::string& name) {
    std::string out = "Usage: " + name +
                      " [--help | --version]\n"
                      "\n";
    add_wrapped(out, std::string(program.title) + ", a technical mathematics drill. " + program.summary +
                         " The drill explains its rules on screen and is worked through at the keyboard.");
    out += "\n";
    if (program.need == ScreenNeed::Graphics) {
        out += "It draws figures and opens a window on the display (DISPLAY or WAYLAND_DISPLAY).\n";
    } else {
        out +=
            "It opens a window when there is a display (DISPLAY or WAYLAND_DISPLAY), and\n"
            "otherwise runs in the terminal it was started from, which needs at least\n"
            "80 x 25 characters.\n";
    }
    out +=
        "\n"
        "Keys in the window:\n"
        "  F11, Alt+Enter        switch between the window and full screen\n"
        "\n"
        "Settings (environment variables):\n"
        "  DRILLS_HOST=window    always the window; it fails when no display opens\n"
        "  DRILLS_HOST=terminal  always the terminal (drills without figures)\n"
        "  SDL_RENDER_DRIVER     draw the window through this SDL renderer\n"
        "  COLORTERM=truecolor   the terminal shows 24-bit colour, whatever TERM says\n"
        "\n"
        "Options:\n"
        "  -h, --help            show this help and exit\n"
        "      --version         show the version and exit\n"
        "\n"
        "Report problems at " DRILLS_BUG_REPORT_URL "\n";
    return out;
}

std::string version(const std::string& name) {
    // DRILLS_VERSION is joined to the literals around it, so the build must define it as a quoted
    // string.
    return name + " (mathdrills) " DRILLS_VERSION
                  "\n"
                  "Copyright (C) 2026 the mathdrills developers\n"
                  "License: GNU GPL version 2 (its own code: version 2 or later).\n"
                  "This is free software: you are free to change and redistribute it.\n"
                  "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace

std::string installed_name(const char* name) { return std::string("mathdrills-") + name; }

std::optional<int> answer_command_line(const ProgramFacts& program, int argc, const char* const argv[],
                                       std::FILE* out, std::FILE* err) {
    if (argc <= 1) return std::nullopt;
    const std::string name = shown_name(program, argc, argv);
    // A null argv[1] becomes empty text, which matches no option and ends in the refusal below.
    const std::string_view option = argv[1] ? argv[1] : "";
    std::string answer;
    if (argc == 2 && (option == "--help" || option == "-h")) {
        answer = help(program, name);
    } else if (argc == 2 && option == "--version") {
        answer = version(name);
    } else {
        const std::string usage =
            "Usage: " + name + " [--help | --version] (" + program.title + " takes no other arguments)\n";
        std::fputs(usage.c_str(), err);
        return 2;
    }
    std::fputs(answer.c_str(), out);
    // Buffered text may meet a full disk only when it is flushed, so fputs alone proves nothing;
    // ferror also catches an error from before the flush.
    if (std::fflush(out) != 0 || std::ferror(out)) {
        std::fputs((name + ": cannot write to standard output\n").c_str(), err);
        return 1;
    }
    return 0;
}

}  // namespace hosts
