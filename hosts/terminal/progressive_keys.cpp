#include "hosts/terminal/progressive_keys.h"

#include <array>
#include <cstdint>

#include "hosts/cp437_input.h"

namespace hosts {

using console::KeyCode;
using console::KeyEvent;

namespace {

constexpr long kNumberLimit = 0x10FFFF;  // nothing larger is a key
constexpr int kCapsLockKey = 57358;
constexpr int kScrollLockKey = 57359;
constexpr int kNumLockKey = 57360;
constexpr int kFirstKeypadKey = 57399;  // keypad 0; then 1-9, ".", "/", "*", "-", "+", Enter, "=", ","
constexpr int kKeypadLeft =
    57417;  // then Right, Up, Down, Page Up, Page Down, Home, End, Insert, Delete, Begin
constexpr int kKeypadBegin = 57427;
constexpr int kFirstModifierKey =
    57441;  // Shift, Ctrl, Alt, Super, Hyper, Meta (left, then right), level shifts
constexpr int kLastModifierKey = 57454;
constexpr int kNumLockBit = 128;

// The fields of the parameter text: up to three ";"-separated fields, each
// up to three ":"-separated numbers (0 when empty).
struct Fields {
    std::array<std::array<long, 3>, 3> value{};
    std::array<int, 3> count{};
};

std::optional<Fields> split(std::string_view text) {
    Fields fields;
    std::size_t field = 0, part = 0;
    fields.count[0] = 1;
    for (const char c : text) {
        if (c == ';') {
            if (++field >= 3) return std::nullopt;
            part = 0;
            fields.count[field] = 1;
        } else if (c == ':') {
            if (++part >= 3) return std::nullopt;
            fields.count[field] = static_cast<int>(part) + 1;
        } else if (c >= '0' && c <= '9') {
            long& value = fields.value[field][part];
            value = value * 10 + (c - '0');
            if (value > kNumberLimit) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return fields;
}

KeyEvent with_modifiers(KeyEvent event, int bits) {
    event.shift = bits & 1;
    event.alt = bits & 2;
    event.ctrl = bits & 4;
    return event;
}

KeyEvent special(KeyCode code, int bits) { return with_modifiers(KeyEvent::special(code), bits); }

std::optional<KeyEvent> keypad_key(int key, int bits) {
    const int index = key - kFirstKeypadKey;
    const bool numbers = (bits & kNumLockBit) != 0;  // the lock bits are still in `bits` here
    static constexpr char kCharacters[] = "0123456789./*-+\r=,";
    // Without Num Lock the digits and the point are the keys printed below them.
    static constexpr KeyCode kWithoutNumLock[] = {
        KeyCode::Insert, KeyCode::End,  KeyCode::Down, KeyCode::PageDown, KeyCode::Left,  KeyCode::Other,
        KeyCode::Right,  KeyCode::Home, KeyCode::Up,   KeyCode::PageUp,   KeyCode::Delete};
    if (index <= 10 && !numbers) return special(kWithoutNumLock[index], bits & 63);
    const char c = kCharacters[index];
    if (c == '\r') return special(KeyCode::Enter, bits & 63);
    return with_modifiers(KeyEvent::typed(static_cast<std::uint8_t>(c)), bits & 63);
}

}  // namespace

std::optional<KeyEvent> progressive_key(std::string_view parameters) {
    const auto fields = split(parameters);
    if (!fields) return std::nullopt;
    const long code = fields->value[0][0];
    const long shifted = fields->count[0] > 1 ? fields->value[0][1] : 0;
    const long modifier = fields->value[1][0] > 0 ? fields->value[1][0] : 1;
    const long eventType = fields->count[1] > 1 ? fields->value[1][1] : 1;
    if (eventType == 3 || modifier > 256) return std::nullopt;  // a release, or no modifiers of this protocol
    const int bitsWithLocks = static_cast<int>(modifier - 1);
    const int bits = bitsWithLocks & 63;

    switch (code) {
        case 13: return special(KeyCode::Enter, bits);
        case 9: return special(KeyCode::Tab, bits);
        case 127:
        case 8: return special(KeyCode::Backspace, bits);
        case 27: return special(KeyCode::Escape, bits);
        case kCapsLockKey: return KeyEvent::special(KeyCode::CapsLock);
        case kScrollLockKey:
        case kNumLockKey: return KeyEvent::special(KeyCode::ModifierOnly);
        default: break;
    }
    if (code >= kFirstModifierKey && code <= kLastModifierKey)
        return KeyEvent::special(KeyCode::ModifierOnly);
    if (code >= kFirstKeypadKey && code < kKeypadLeft)
        return keypad_key(static_cast<int>(code), bitsWithLocks);
    if (code >= kKeypadLeft && code <= kKeypadBegin) {
        static constexpr KeyCode kKeys[] = {KeyCode::Left,   KeyCode::Right,    KeyCode::Up,   KeyCode::Down,
                                            KeyCode::PageUp, KeyCode::PageDown, KeyCode::Home, KeyCode::End,
                                            KeyCode::Insert, KeyCode::Delete,   KeyCode::Other};
        return special(kKeys[code - kKeypadLeft], bits);
    }
    if (code >= 0xE000 && code <= 0xF8FF) return special(KeyCode::Other, bits);  // the protocol's other keys
    // A character key: with Shift the shifted key when the terminal gave it,
    // a capital for a letter when it did not.
    char32_t typed = static_cast<char32_t>(code);
    if (bits & 1) {
        if (shifted > 0) {
            typed = static_cast<char32_t>(shifted);
        } else if (typed >= 'a' && typed <= 'z') {
            typed -= 'a' - 'A';
        }
    }
    const auto c = cp437_from_unicode(typed);
    if (!c) return std::nullopt;
    return with_modifiers(KeyEvent::typed(*c), bits);
}

}  // namespace hosts
