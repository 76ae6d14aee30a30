// Running the algebra drill on the scripted host: a key builder that types
// texts the way the student sees them, a host that keeps the screen as it
// stood at every wait, and the problems as the student sees them on screen.
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "algebra/algebra.h"
#include "console/console.h"
#include "console/cp437.h"
#include "hosts/script/scripted_host.h"

namespace algebra_testing {

// UTF-8 texts as the test tables write them to code page 437 bytes.
inline std::string cp437(std::string_view utf8) {
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += static_cast<std::size_t>(length);
        const auto& table = console::kCp437ToUnicode;
        const auto found = std::find(table.begin() + 32, table.end(), point);
        bytes.push_back(static_cast<char>(found == table.end() ? '?' : found - table.begin()));
    }
    return bytes;
}

// Rounds halves to the even neighbour under the default rounding mode.
inline int problem_line_column(std::size_t expressionLength) {
    return static_cast<int>(std::nearbyint((80.0 - static_cast<double>(expressionLength)) / 2.0 - 4.0));
}
inline int centred_column(std::size_t length) {
    return static_cast<int>(std::nearbyint((80.0 - static_cast<double>(length)) / 2.0));
}

// The keys of a session. Caps Lock is on once the program runs, so a
// capital appears from the plain letter key; `type` takes care of that.
class Keys {
public:
    // Key-script notation: "{Enter}", "{wait 3}", "y", ...
    Keys& press(std::string_view script) {
        hosts::parse_key_script(script, script_);
        return *this;
    }
    // Types a text (UTF-8) so that exactly these characters appear.
    Keys& type(std::string_view utf8) {
        for (const char c : cp437(utf8)) {
            const auto byte = static_cast<unsigned char>(c);
            const bool letter = std::isalpha(byte) != 0;
            // With Caps Lock on, a capital comes from the key without Shift
            // and a small letter from the key with Shift.
            const bool shift = letter && std::islower(byte);
            const auto key = letter
                                 ? static_cast<std::uint8_t>(shift ? std::toupper(byte) : std::tolower(byte))
                                 : static_cast<std::uint8_t>(byte);
            script_.keys.push_back({console::KeyEvent::typed(key, shift), script_.finalWait});
            script_.finalWait = 0;
        }
        return *this;
    }
    Keys& enter(std::string_view utf8) { return type(utf8).press("{Enter}"); }

    const hosts::KeyScript& script() const { return script_; }

private:
    hosts::KeyScript script_;
};

// The screen as it stood when the program began each wait; `timed` marks
// the waits of a timed pause.
struct Wait {
    console::Screen screen;
    bool timed = false;
};

class RecordingHost : public hosts::ScriptedHost {
public:
    explicit RecordingHost(hosts::KeyScript script) : ScriptedHost(std::move(script)) {}

    void present(const console::Screen& screen, const console::ScreenChanges& changes) override {
        ScriptedHost::present(screen, changes);
        shown_ = screen;
    }
    std::optional<console::KeyEvent> wait_key(std::optional<double> deadline) override {
        waits.push_back({shown_, deadline.has_value()});
        return ScriptedHost::wait_key(deadline);
    }

    std::vector<Wait> waits;

private:
    console::Screen shown_;
};

// One run of the program until it ends or its keys are used up.
struct Session {
    explicit Session(const Keys& keys) : host(keys.script()), console(host) {
        reason = console::run_program(console, algebra::run_algebra);
    }
    const console::Screen& screen() const { return console.screen(); }
    std::vector<const Wait*> timed_waits() const {
        std::vector<const Wait*> timed;
        for (const Wait& wait : host.waits)
            if (wait.timed) timed.push_back(&wait);
        return timed;
    }

    RecordingHost host;
    console::Console console;
    console::ProgramEnd::Reason reason{};
};

inline std::unique_ptr<Session> run_session(const Keys& keys) { return std::make_unique<Session>(keys); }

// Screen reading: text in UTF-8, columns first..last of a row.
inline std::string text_at(const console::Screen& screen, int row, int first, int last) {
    std::string text;
    for (int column = first; column <= last; ++column)
        text += console::cp437_to_utf8(screen.cell(row, column).character);
    return text;
}
inline std::string row_trimmed(const console::Screen& screen, int row) {
    std::string text = text_at(screen, row, 1, console::kColumns);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}
inline std::pair<int, int> colours_at(const console::Screen& screen, int row, int column) {
    const console::Cell& cell = screen.cell(row, column);
    return {cell.foreground, cell.background};
}

// A problem as the student sees it and answers it.
struct ProblemCase {
    int number;
    const char* problemLine;   // row 3, from the expression to the end of the form
    const char* answer;        // what is typed for the blank
    const char* solutionLine;  // written out after the attempts
};

inline const std::vector<ProblemCase>& problem_cases() {
    static const std::vector<ProblemCase> cases = {
        {1, "4(X-2Y)-6X = -8Y ?", "-2X", "4(X-2Y)-6X = -8Y-2X"},
        {2, "A(X+3)+A(A-2) = AX+A² ?", "+A", "A(X+3)+A(A-2) = AX+A²+A"},
        {3, "(2Y/2)-4Y = ? ", "-3Y", "(2Y/2)-4Y = -3Y"},
        {4, "X(2X+6Y)-X² = X² ?", "+6XY", "X(2X+6Y)-X² = X²+6XY"},
        {5, "(BY/B)-(7-Y) = ? -7", "+2Y", "(BY/B)-(7-Y) = +2Y-7"},
        {6, "5XY-(XY²/Y)-Y² = ? -Y²", "+4XY", "5XY-(XY²/Y)-Y² = +4XY-Y²"},
        {7, "(3X+8)(X-2) = 3X²-16 ?", "+2X", "(3X+8)(X-2) = 3X²-16+2X"},
        {8, "(2RS²/S)-3R(5-S) = ? -15R", "+5RS", "(2RS²/S)-3R(5-S) = +5RS-15R"},
        {9, "4R+5(R+2)-5(3-3R) = 24R ?", "-5", "4R+5(R+2)-5(3-3R) = 24R-5"},
        {10, "(ABX/B)-(A²X/A)+A(2-X) = 2A ?", "-AX", "(ABX/B)-(A²X/A)+A(2-X) = 2A-AX"},
        {11, "(18AX²Y/3XY)-3A(X-Y) = ? +3AY", "+3AX", "(18AX²Y/3XY)-3A(X-Y) = +3AX+3AY"},
        {12, "(X²YA+X²Y²/XY)+7X(Y-2A) = 8XY ?", "-13AX", "(X²YA+X²Y²/XY)+7X(Y-2A) = 8XY-13AX"},
        {13, "2(X-1)+8X²+ X(8-7X) = X²-2 ?", "+10X", "2(X-1)+8X²+ X(8-7X) = X²-2+10X"},
        {14, "15-2(3XY)²+X²Y²-3 = 12 ?", "-17X2Y2", "15-2(3XY)²+X²Y²-3 = 12-17X²Y²"},
        {15, "(-3XY)²+XY² = ? +XY²", "+9X2Y2", "(-3XY)²+XY² = +9X²Y²+XY²"},
        {16, "-(3X+XY-6)+12+(X+XY) = ? +18", "-2X", "-(3X+XY-6)+12+(X+XY) = -2X+18"},
        {17, "5A(2+[2B]²-3) = ? -5A", "+20AB2", "5A(2+[2B]²-3) = +20AB²-5A"},
        {18, "(3X-5Y)² = 9X²+25Y² ?", "-30XY", "(3X-5Y)² = 9X²+25Y²-30XY"},
        {19, "(-2Y-3)²-(-3)²-10Y = 4Y² ?", "+2Y", "(-2Y-3)²-(-3)²-10Y = 4Y²+2Y"},
        {20, "A(X-Y)² = AX²+AY² ?", "-2AXY", "A(X-Y)² = AX²+AY²-2AXY"},
    };
    return cases;
}

inline const ProblemCase& problem_case(int number) {
    return problem_cases().at(static_cast<std::size_t>(number - 1));
}

// The problem whose line stands on row 3, or 0.
inline int problem_on_screen(const console::Screen& screen) {
    const std::string row = text_at(screen, 3, 1, console::kColumns);
    int found = 0;
    for (const ProblemCase& c : problem_cases()) {
        if (row.find(std::string("█") + c.problemLine) != std::string::npos) found = found ? -1 : c.number;
    }
    return found > 0 ? found : 0;
}

// The order the program deals its problems in when it starts at noon and
// no time passes: each pass seeded from the clock and shuffled anew.
inline std::vector<int> noon_deal(int passes) {
    hosts::ScriptedHost host;
    console::Console probe(host);
    console::Deck deck(20);
    std::vector<int> order;
    for (int pass = 0; pass < passes; ++pass) {
        probe.seed_random(probe.clock_seconds());
        probe.shuffle_deck(deck);
        order.insert(order.end(), deck.entries().begin(), deck.entries().end());
    }
    return order;
}

// Past the instruction screen and, answered right, every problem dealt
// before `number` in the first pass.
inline Keys keys_to_reach(int number) {
    Keys keys;
    keys.press("x");
    for (const int dealt : noon_deal(1)) {
        if (dealt == number) break;
        keys.enter(problem_case(dealt).answer).press("y");
    }
    return keys;
}

}  // namespace algebra_testing
