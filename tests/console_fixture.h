// A console on the scripted host, with small helpers to read the screen
// back as text.
#pragma once

#include <string>

#include "console/console.h"
#include "hosts/script/scripted_host.h"

namespace testing_support {

struct ScriptedConsole {
    explicit ScriptedConsole(std::string_view keys = "")
        : host(hosts::parse_key_script(keys)), console(host) {}
    hosts::ScriptedHost host;
    console::Console console;

    console::Screen& screen() { return console.screen(); }

    // Row `row` as raw code page 437 bytes, columns first..last.
    std::string row_text(int row, int first = 1, int last = console::kColumns) const {
        std::string text;
        for (int column = first; column <= last; ++column) {
            text.push_back(static_cast<char>(console.screen().cell(row, column).character));
        }
        return text;
    }
    // The row with trailing blanks removed.
    std::string row_trimmed(int row) const {
        std::string text = row_text(row);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
    std::pair<int, int> cursor() const { return {console.screen().cursorRow, console.screen().cursorColumn}; }
};

}  // namespace testing_support
