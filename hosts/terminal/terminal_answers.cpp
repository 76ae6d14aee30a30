#include "hosts/terminal/terminal_answers.h"

#include <vector>

namespace hosts {

namespace {

// The colour set and asked back. Terminals echo it with colons, with or
// without the empty colour space field, or with semicolons.
constexpr std::string_view kColourProbe = "48;2;1;2;3";

std::vector<int> numbers(std::string_view text) {
    std::vector<int> values{0};
    for (const char c : text) {
        if (c == ';') {
            values.push_back(0);
        } else if (c >= '0' && c <= '9' && values.back() < 100000) {
            values.back() = values.back() * 10 + (c - '0');
        }
    }
    return values;
}

bool echoes_colour_probe(std::string_view setting) {
    for (const std::string_view form : {"48:2::1:2:3", "48:2:1:2:3", "48;2;1;2;3"}) {
        if (setting.find(form) != std::string_view::npos) return true;
    }
    return false;
}

// The length of the answer at the start of `s` (which starts with Esc), 0 if
// it is no answer, or npos if more bytes may make it one.
std::size_t answer_length(std::string_view s, TerminalAnswers& answers) {
    constexpr std::size_t kMore = std::string_view::npos;
    if (s.size() < 2) return kMore;
    if (s[1] == 'P') {  // DCS: a status string answer, up to ST
        const std::size_t end = s.find("\x1b\\");
        if (end == std::string_view::npos) return kMore;
        const std::string_view body = s.substr(2, end - 2);
        if (body.substr(0, 3) != "1$r" && body.substr(0, 3) != "0$r") return 0;
        if (body[0] == '1' && echoes_colour_probe(body)) answers.directColour = true;
        return end + 2;
    }
    if (s[1] != '[') return 0;
    std::size_t i = 2;
    while (i < s.size() && s[i] >= 0x30 && s[i] <= 0x3F) ++i;
    if (i >= s.size()) return kMore;
    const char final = s[i];
    const std::string_view params = s.substr(2, i - 2);
    const bool privateMark = !params.empty() && params[0] == '?';
    if (final == 'c' && privateMark) {
        answers.attributes = true;
        for (const int value : numbers(params.substr(1))) answers.sixel = answers.sixel || value == 4;
        return i + 1;
    }
    if (final == 'u' && privateMark) {
        answers.keyboardProtocol = true;
        return i + 1;
    }
    if (final == 't' && !privateMark) {
        const auto values = numbers(params);
        if (values.size() != 3 || (values[0] != 4 && values[0] != 6)) return 0;
        (values[0] == 6 ? answers.cell : answers.textArea) = {values[2], values[1]};
        return i + 1;
    }
    return 0;
}

}  // namespace

std::string terminal_queries(bool askColour) {
    std::string out = "\x1b[16t\x1b[14t\x1b[?u";  // cell size, text area size, keyboard protocol flags
    if (askColour) {
        // Set a 24-bit background, ask for the rendition (DECRQSS), reset it.
        out += "\x1b[" + std::string(kColourProbe) + "m\x1bP$qm\x1b\\\x1b[0m";
    }
    return out + "\x1b[c";  // primary device attributes
}

std::string take_answers(std::string_view bytes, TerminalAnswers& answers) {
    std::string rest;
    for (std::size_t at = 0; at < bytes.size();) {
        if (bytes[at] != '\x1b') {
            rest += bytes[at++];
            continue;
        }
        const std::size_t length = answer_length(bytes.substr(at), answers);
        if (length == std::string_view::npos) {
            rest.append(bytes.substr(at));
            break;
        }
        if (length == 0) {
            rest += bytes[at++];
        } else {
            at += length;
        }
    }
    return rest;
}

PixelSize cell_size(const TerminalAnswers& answers, PixelSize pixels, int columns, int rows) {
    if (answers.cell.known()) return answers.cell;
    const PixelSize area = answers.textArea.known() ? answers.textArea : pixels;
    if (!area.known() || columns <= 0 || rows <= 0) return {};
    const PixelSize cell{area.width / columns, area.height / rows};
    return cell.known() ? cell : PixelSize{};
}

}  // namespace hosts
