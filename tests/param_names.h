// Names for parameterised test cases built from what a case types: test
// names hold only letters, digits and underscores, so signs and marks are
// spelled out ("10.44" is "10Pt44", "+a" is "Plus_a", "{Enter}" is "Enter").
#pragma once

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace testing_support {

inline constexpr std::pair<char, const char*> kSpelledMarks[] = {
    {'.', "Pt"}, {'+', "Plus_"}, {'-', "Minus_"}, {' ', "_"}, {'&', "Amp"}, {'!', "Bang"}, {'/', "Over"}};

inline std::string name_part(std::string_view typed) {
    if (typed.empty()) return "Empty";
    if (typed == " ") return "Blank";
    std::string name;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const auto c = static_cast<unsigned char>(typed[i]);
        if (std::isalnum(c)) {
            name.push_back(static_cast<char>(c));
            continue;
        }
        // The superscript two, in UTF-8 or as its code page 437 byte.
        if (typed.substr(i, 2) == "\xC2\xB2" || c == 0xFD) {
            name += "Sq";
            if (c != 0xFD) ++i;
            continue;
        }
        if (c == '{' || c == '}') continue;  // key names: "{Enter}" is "Enter"
        bool spelled = false;
        for (const auto& [mark, word] : kSpelledMarks) {
            if (c == mark) name += word, spelled = true;
        }
        if (!spelled) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "x%02X", static_cast<unsigned>(c));
            name += hex;
        }
    }
    return name;
}

}  // namespace testing_support
