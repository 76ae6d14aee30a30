// replay: runs one drill on the scripted host and writes what its screen
// shows when the keys are used up (or when the program ends).
//
//   replay PROGRAM [--keys SCRIPT] [--keys-file FILE] [--clock HH:MM:SS.hh]
//          [--text FILE] [--attrs FILE] [--pixels FILE] [--state FILE] [--png FILE]
//
// FILE "-" is standard output. Exit 0 on success, 2 on a usage error.
#include <fstream>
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
    "PROGRAM is circles, triangles, equations, conversions or algebra; FILE - is standard output.\n";

struct Output {
    std::string kind;  // text, attrs, pixels, state, png
    std::string path;
};

int usage_error(const std::string& message) {
    std::cerr << "replay: " << message << '\n' << kUsage;
    return kUsageError;
}

bool read_file(const std::string& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    contents = buffer.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage_error("no program named");
    const std::string name = argv[1];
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
            if (i + 1 >= argc) return usage_error("option " + option + " needs a value");
            const std::string value = argv[++i];
            if (option == "--keys") {
                hosts::parse_key_script(value, script);
            } else if (option == "--keys-file") {
                std::string contents;
                if (!read_file(value, contents)) return usage_error("cannot read keys file '" + value + "'");
                hosts::parse_key_script(contents, script);
            } else if (option == "--clock") {
                clock = replay::parse_clock(value);
                if (clock < 0) return usage_error("--clock takes HH:MM:SS.hh, not '" + value + "'");
            } else if (option == "--text" || option == "--attrs" || option == "--pixels" || option == "--state" ||
                       option == "--png") {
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
    for (const Output& output : outputs) {
        if (output.kind == "pixels" && console.screen().kind != console::ScreenKind::Graphics) {
            std::cerr << "replay: --pixels needs the graphics screen; " << name << " shows a text screen\n";
            status = kUsageError;
            continue;
        }
        std::ofstream file;
        if (output.path != "-") {
            file.open(output.path, std::ios::binary);
            if (!file) {
                std::cerr << "replay: cannot write '" << output.path << "'\n";
                status = kUsageError;
                continue;
            }
        }
        std::ostream& out = output.path == "-" ? std::cout : file;
        const console::Screen& screen = console.screen();
        if (output.kind == "text") replay::write_text(out, screen);
        if (output.kind == "attrs") replay::write_attributes(out, screen);
        if (output.kind == "pixels") replay::write_pixels(out, screen);
        if (output.kind == "state") replay::write_state(out, console, host.time_of_day_hundredths(), ended);
        if (output.kind == "png") replay::write_png(out, screen);
        out.flush();
    }
    return status;
}
