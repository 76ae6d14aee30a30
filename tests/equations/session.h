// Running the equations drill on the scripted host. A session collects the
// keys the student presses; every look at the screen runs the program from
// the start through all of them and stops at the wait that follows, so a test
// can read a problem off the screen before it decides what to type.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.h"
#include "equations/equations.h"
#include "hosts/script/scripted_host.h"

namespace equations_testing {

constexpr char kBlock = static_cast<char>(219);
constexpr char kDouble = static_cast<char>(205);
constexpr char kSquared = static_cast<char>(253);

inline std::string blocks(int count) { return std::string(static_cast<std::size_t>(count), kBlock); }

// An 80-column row built from pieces placed at their columns.
class Row {
public:
    Row& put(int column, std::string_view text) {
        text_.replace(static_cast<std::size_t>(column - 1), text.size(), text);
        return *this;
    }
    const std::string& text() const { return text_; }

private:
    std::string text_ = std::string(80, ' ');
};

// One finished run of the program.
struct Run {
    explicit Run(hosts::KeyScript script) : host(std::move(script)), console(host) {
        reason = console::run_program(console, equations::run_equations);
    }
    hosts::ScriptedHost host;
    console::Console console;
    console::ProgramEnd::Reason reason{};
};

class Session {
public:
    // Keys in key-script notation: "{Enter}", "y", "{wait 2}".
    Session& press(std::string_view script) {
        hosts::parse_key_script(script, script_);
        return *this;
    }
    // Types a code page 437 text so that exactly these characters appear.
    // Caps Lock is on, so a capital comes from the letter key alone and a
    // small letter from the key with Shift.
    Session& type(std::string_view text) {
        for (const char c : text) {
            auto byte = static_cast<unsigned char>(c);
            const bool letter = std::isalpha(byte) != 0;
            const bool shift = letter && std::islower(byte);
            if (letter) byte ^= 0x20;
            script_.keys.push_back({console::KeyEvent::typed(byte, shift), script_.finalWait});
            script_.finalWait = 0;
        }
        return *this;
    }
    // Types a line and closes it with Enter.
    Session& enter(std::string_view text) { return type(text).press("{Enter}"); }

    // Runs the program through every key so far, and the keys of `tail` for
    // this look only.
    Session& look(std::string_view tail = "") {
        hosts::KeyScript script = script_;
        hosts::parse_key_script(tail, script);
        run_ = std::make_unique<Run>(std::move(script));
        return *this;
    }

    const console::Screen& screen() const { return run_->console.screen(); }
    console::ProgramEnd::Reason reason() const { return run_->reason; }

    // `length` characters of a row from `column` on, as code page 437 bytes.
    std::string text(int row, int column = 1, int length = 80) const {
        std::string result;
        for (int c = column; c < column + length && c <= 80; ++c) {
            result.push_back(static_cast<char>(screen().cell(row, c).character));
        }
        return result;
    }
    // Foreground and background of one cell.
    std::pair<int, int> colours(int row, int column) const {
        const console::Cell& cell = screen().cell(row, column);
        return {cell.foreground, cell.background};
    }
    // True when every cell from `column` for `length` cells has these colours.
    bool coloured(int row, int column, int length, std::pair<int, int> expected) const {
        for (int c = column; c < column + length; ++c) {
            if (colours(row, c) != expected) return false;
        }
        return true;
    }
    std::pair<int, int> cursor() const { return {screen().cursorRow, screen().cursorColumn}; }

private:
    hosts::KeyScript script_;
    std::unique_ptr<Run> run_;
};

// The menu's keys: a digit for the section, and for the literal and word
// sections a key that closes the exponent help screen.
inline Session& choose(Session& session, int selection) {
    session.press(std::to_string(selection));
    if (selection != 1) session.press("{Enter}");
    return session;
}

inline std::string question_row() {
    return Row().put(20, std::string(42, kDouble)).put(30, " ANOTHER PROBLEM (Y/N) ").text();
}

// The answers that ask for another problem, used in turn: "Y", a small "n"
// (Shift under Caps Lock), Enter and Esc.
inline const char* const kGoOn[] = {"y", "N", "{Enter}", "{Esc}"};

inline void expect_menu(Session& session) {
    session.look();
    EXPECT_EQ(session.text(2, 27, 26), "EQUATIONS WITH ONE UNKNOWN");
    EXPECT_EQ(session.cursor(), std::make_pair(5, 54));
    for (int row = 14; row <= 25; ++row) EXPECT_EQ(session.text(row), std::string(80, ' ')) << "row " << row;
}

// Wrong entries for a command or answer: the empty line, a near miss (a
// blank inside, or the exponent digit typed as the superscript character),
// and another (small letters, or the characters in reverse order).
inline std::vector<std::string> wrong_entries(std::string_view answer) {
    std::string text(answer);
    std::string first = text.size() > 1 ? text.substr(0, 1) + " " + text.substr(1) : text + "0";
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (std::isalpha(static_cast<unsigned char>(text[i - 1])) && text[i] == '2') {
            first = text;
            first[i] = kSquared;
        }
    }
    std::string second = text;
    if (std::any_of(text.begin(), text.end(),
                    [](char c) { return std::isalpha(static_cast<unsigned char>(c)); })) {
        std::transform(second.begin(), second.end(), second.begin(),
                       [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    } else {
        std::reverse(second.begin(), second.end());
        if (second == text) second += "0";
    }
    return {"", first, second};
}

}  // namespace equations_testing
