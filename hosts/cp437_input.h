// Typed Unicode text back into code page 437, for the hosts that receive
// characters as UTF-8 (the window's text input, a terminal's bytes).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "console/cp437.h"

namespace hosts {

// The code page 437 character that shows `code`, if there is one. Control
// codes and DEL are not typed characters.
inline std::optional<std::uint8_t> cp437_from_unicode(char32_t code) {
    if (code >= 0x20 && code < 0x7F) return static_cast<std::uint8_t>(code);
    if (code < 0x80) return std::nullopt;
    if (code == 0xA0) return 255;  // no-break space
    for (int c = 128; c < 256; ++c) {
        if (console::kCp437ToUnicode[c] == code) return static_cast<std::uint8_t>(c);
    }
    return std::nullopt;
}

// Decodes one UTF-8 sequence at the start of `text`. Returns the code point
// and its length; length 0 when the sequence is cut short (more bytes may
// follow), and code point U+FFFD with length 1 for a malformed byte.
struct Utf8Char {
    char32_t code = 0;
    std::size_t length = 0;
};

inline Utf8Char decode_utf8(std::string_view text) {
    if (text.empty()) return {};
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0)
        length = 2, code = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, code = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, code = lead & 0x07;
    else
        return {0xFFFD, 1};
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= text.size()) return {0, 0};
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return {0xFFFD, 1};
        code = (code << 6) | (next & 0x3F);
    }
    return {code, length};
}

}  // namespace hosts
