#include "hosts/terminal/key_decoder.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "hosts/cp437_input.h"
#include "hosts/terminal/progressive_keys.h"

namespace hosts {

using console::KeyCode;
using console::KeyEvent;

namespace {

constexpr char kEsc = '\x1b';
// Key numbers and modifiers are small; a longer number only has to stay no
// key, so it stops growing here rather than overflow.
constexpr int kParameterLimit = 9999;
// xterm's modifier parameters run to 16 (Shift, Alt, Ctrl and Meta); a
// larger one is no key this decoder knows.
constexpr int kLargestModifier = 16;

struct Decoded {
    std::size_t length = 0;  // 0: incomplete, wait for more bytes
    std::optional<KeyEvent> event;
};

KeyEvent key(KeyCode code, int modifier = 1) {
    // xterm's modifier parameter: 1 + (1 shift, 2 alt, 4 ctrl).
    const int bits = modifier > 1 ? modifier - 1 : 0;
    KeyEvent event;
    event.code = code;
    event.shift = bits & 1;
    event.alt = bits & 2;
    event.ctrl = bits & 4;
    return event;
}

KeyEvent function_key(int number, int modifier = 1) {
    KeyEvent event = key(KeyCode::Function, modifier);
    event.character = static_cast<std::uint8_t>(number);
    return event;
}

KeyEvent character(std::uint8_t c, bool ctrl = false, bool alt = false) {
    KeyEvent event = KeyEvent::typed(c, std::isupper(c) != 0);
    event.ctrl = ctrl;
    event.alt = alt;
    return event;
}

bool is_parameter_byte(unsigned char c) { return c >= 0x30 && c <= 0x3F; }
// rxvt ends shifted editing keys with "$", so that is a final byte here.
bool is_intermediate_byte(unsigned char c) { return c >= 0x20 && c <= 0x2F && c != '$'; }
bool is_final_byte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || c == '$'; }

bool is_shifted_symbol(char c) {
    return std::string_view("~!@#$%^&*()_+{}|:\"<>?").find(c) != std::string_view::npos;
}

// The key of a "CSI number ~" sequence (also rxvt's "^", "$" and "@" ends).
std::optional<KeyEvent> tilde_key(int number, int modifier) {
    switch (number) {
        case 1:
        case 7: return key(KeyCode::Home, modifier);
        case 2: return key(KeyCode::Insert, modifier);
        case 3: return key(KeyCode::Delete, modifier);
        case 4:
        case 8: return key(KeyCode::End, modifier);
        case 5: return key(KeyCode::PageUp, modifier);
        case 6: return key(KeyCode::PageDown, modifier);
        case 11:
        case 12:
        case 13:
        case 14:
        case 15: return function_key(number - 10, modifier);
        case 17:
        case 18:
        case 19:
        case 20:
        case 21: return function_key(number - 11, modifier);
        case 23:
        case 24: return function_key(number - 12, modifier);
        default: return std::nullopt;
    }
}

std::optional<KeyEvent> cursor_key(char final, int modifier) {
    switch (final) {
        case 'A': return key(KeyCode::Up, modifier);
        case 'B': return key(KeyCode::Down, modifier);
        case 'C': return key(KeyCode::Right, modifier);
        case 'D': return key(KeyCode::Left, modifier);
        case 'H': return key(KeyCode::Home, modifier);
        case 'F': return key(KeyCode::End, modifier);
        case 'P': return function_key(1, modifier);
        case 'Q': return function_key(2, modifier);
        case 'R': return function_key(3, modifier);
        case 'S': return function_key(4, modifier);
        default: return std::nullopt;
    }
}

std::vector<int> parameters(std::string_view text) {
    std::vector<int> values{0};
    for (const char c : text) {
        if (c == ';') {
            values.push_back(0);
        } else if (c >= '0' && c <= '9') {
            values.back() = std::min(values.back() * 10 + (c - '0'), kParameterLimit);
        }
    }
    return values;
}

// ESC [ ... final: cursor keys, editing keys and function keys.
Decoded decode_csi(std::string_view s) {
    if (s.size() < 3) return {};
    if (s[2] == '[') {  // Linux console F1-F5: ESC [ [ A-E
        if (s.size() < 4) return {};
        if (s[3] >= 'A' && s[3] <= 'E') return {4, function_key(s[3] - 'A' + 1)};
        return {4, std::nullopt};
    }
    std::size_t i = 2;
    while (i < s.size() && is_parameter_byte(static_cast<unsigned char>(s[i]))) ++i;
    // Intermediate bytes say nothing about the key; they are skipped.
    while (i < s.size() && is_intermediate_byte(static_cast<unsigned char>(s[i]))) ++i;
    if (i >= s.size()) return {};
    const char final = s[i];
    const std::size_t length = i + 1;
    if (!is_final_byte(static_cast<unsigned char>(final))) return {i, std::nullopt};  // broken off: drop it
    const std::string_view params = s.substr(2, i - 2);
    if (!params.empty() && params[0] >= '<' && params[0] <= '?')
        return {length, std::nullopt};  // a report, not a key
    if (final == 'u') return {length, progressive_key(params)};
    const auto values = parameters(params);
    const int number = values[0];
    const int modifier = without_lock_modifiers(values.size() > 1 ? values[1] : 1);
    if (modifier > kLargestModifier) return {length, std::nullopt};
    switch (final) {
        case '~': return {length, tilde_key(number, modifier)};
        case '^': return {length, tilde_key(number, 5)};
        case '$': return {length, tilde_key(number, 2)};
        case '@': return {length, tilde_key(number, 6)};
        case 'Z': return {length, key(KeyCode::Tab, 2)};
        default: return {length, cursor_key(final, modifier)};
    }
}

// ESC O final: cursor and function keys in application mode, the keypad,
// and rxvt's Ctrl+cursor keys.
Decoded decode_ss3(std::string_view s) {
    std::size_t i = 2;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i >= s.size()) return {};
    const char final = s[i];
    const std::size_t length = i + 1;
    const int modifier = i > 2 ? parameters(s.substr(2, i - 2))[0] : 1;
    if (modifier > kLargestModifier) return {length, std::nullopt};
    switch (final) {
        case 'a': return {length, key(KeyCode::Up, 5)};
        case 'b': return {length, key(KeyCode::Down, 5)};
        case 'c': return {length, key(KeyCode::Right, 5)};
        case 'd': return {length, key(KeyCode::Left, 5)};
        case 'M': return {length, key(KeyCode::Enter)};
        default: break;
    }
    if (final >= 'p' && final <= 'y')
        return {length, character(static_cast<std::uint8_t>('0' + (final - 'p')))};
    const std::string_view keypad = "j*k+l,m-n.o/X=";
    for (std::size_t k = 0; k + 1 < keypad.size(); k += 2) {
        if (keypad[k] == final) return {length, character(static_cast<std::uint8_t>(keypad[k + 1]))};
    }
    return {length, cursor_key(final, modifier)};
}

Decoded decode_escape(std::string_view s) {
    if (s.size() < 2) return {};
    const auto second = static_cast<unsigned char>(s[1]);
    if (second == '[') return decode_csi(s);
    if (second == 'O') return decode_ss3(s);
    if (second == 'P') {  // a device control string: an answer to a query that came late, no key
        const std::size_t end = s.find("\x1b\\", 2);
        if (end == std::string_view::npos) return {};
        return {end + 2, std::nullopt};
    }
    if (second >= 0x20 && second < 0x7F) return {2, character(second, false, true)};  // Alt+key
    return {1, key(KeyCode::Escape)};
}

Decoded decode(std::string_view s) {
    const auto first = static_cast<unsigned char>(s[0]);
    switch (first) {
        case kEsc: return decode_escape(s);
        case '\r':
        case '\n': return {1, key(KeyCode::Enter)};
        case 0x7F:
        case 0x08: return {1, key(KeyCode::Backspace)};
        case '\t': return {1, key(KeyCode::Tab)};
        case 0x00: return {1, character(' ', true)};
        default: break;
    }
    if (first >= 1 && first <= 26) return {1, character(static_cast<std::uint8_t>('a' + first - 1), true)};
    if (first < 0x20) return {1, std::nullopt};
    if (first < 0x7F) {
        KeyEvent event = character(first);
        event.shift = event.shift || is_shifted_symbol(static_cast<char>(first));
        return {1, event};
    }
    const Utf8Char decoded = decode_utf8(s);
    if (decoded.length == 0) return {};
    // A malformed byte: no glyph to look for.
    if (decoded.code == 0xFFFD) return {decoded.length, std::nullopt};
    if (const auto c = cp437_from_unicode(decoded.code)) return {decoded.length, character(*c)};
    return {decoded.length, std::nullopt};
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes) {
    if (start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    } else if (start_ >= 4096 && start_ * 2 >= buffer_.size()) {
        buffer_.erase(0, start_);  // moves no more bytes than were decoded since the last time
        start_ = 0;
    }
    buffer_.append(bytes);
}

// The held bytes are "Esc [" or "Esc O" and more parameters than any key
// has: drop them and, from here on, the rest of the sequence as it comes.
void KeyDecoder::drop_overlong() {
    dropping_ = buffer_[start_ + 1] == '[' ? Dropping::Parameters : Dropping::Digits;
    start_ += 2;
}

// The same bytes decode_csi and decode_ss3 take as one sequence.
void KeyDecoder::drop_rest() {
    while (dropping_ != Dropping::Nothing && start_ < buffer_.size()) {
        const auto c = static_cast<unsigned char>(buffer_[start_]);
        switch (dropping_) {
            case Dropping::Parameters:
                if (is_parameter_byte(c)) break;
                dropping_ = Dropping::Intermediates;
                [[fallthrough]];
            case Dropping::Intermediates:
                if (is_intermediate_byte(c)) break;
                dropping_ = Dropping::Nothing;
                if (!is_final_byte(c)) return;  // broken off: the byte starts something else
                break;
            case Dropping::Digits:
                if (c < '0' || c > '9') dropping_ = Dropping::Nothing;  // the final byte, whatever it is
                break;
            case Dropping::Nothing: return;
        }
        ++start_;
    }
}

std::optional<KeyEvent> KeyDecoder::next(bool flush) {
    for (;;) {
        drop_rest();
        if (dropping_ != Dropping::Nothing) {
            if (!flush) return std::nullopt;
            dropping_ = Dropping::Nothing;  // nothing more came: the sequence is over
        }
        if (start_ == buffer_.size()) return std::nullopt;
        // A key is decoded from no more bytes than its longest sequence and
        // one, so held bytes cost the same however many came after them.
        const std::string_view rest = std::string_view(buffer_).substr(start_, kLongestSequence + 1);
        const Decoded decoded = decode(rest);
        if (decoded.length == 0) {
            if (rest.size() > kLongestSequence) {
                drop_overlong();
                continue;
            }
            if (!flush) return std::nullopt;
            // Nothing more came: a lone Esc is the Esc key; a cut-short
            // character is dropped.
            const bool escape = buffer_[start_] == kEsc;
            ++start_;
            if (escape) return key(KeyCode::Escape);
            continue;
        }
        start_ += decoded.length;
        // Too long to be a key, however it ends; the same whether its bytes
        // came at once or in pieces.
        if (decoded.length > kLongestSequence) continue;
        if (decoded.event) return decoded.event;
    }
}

}  // namespace hosts
