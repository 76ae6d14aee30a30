/*
 * Turns a browser key name and its modifier state into a console key event by three tests in a
 * fixed order: the table of names, then F1 to F12, then a single character that code page 437 has.
 * The first test that matches decides the event, and a key that fails them all gives none. This
 * code keeps no state between calls, so keys can be translated in any order.
 */
#include "hosts/web/browser_keys.h"

#include <cstdint>

#include "hosts/cp437_input.h"

namespace hosts {

using console::KeyCode;
using console::KeyEvent;

namespace {

struct NamedKey {
    std::string_view name;
    KeyCode code;
};

// Both the current names and the older ones some browsers still send.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", KeyCode::Enter},
    {"Backspace", KeyCode::Backspace},
    {"Escape", KeyCode::Escape},
    {"Esc", KeyCode::Escape},
    {"Tab", KeyCode::Tab},
    {"ArrowLeft", KeyCode::Left},
    {"Left", KeyCode::Left},
    {"ArrowRight", KeyCode::Right},
    {"Right", KeyCode::Right},
    {"ArrowUp", KeyCode::Up},
    {"Up", KeyCode::Up},
    {"ArrowDown", KeyCode::Down},
    {"Down", KeyCode::Down},
    {"Home", KeyCode::Home},
    {"End", KeyCode::End},
    {"Insert", KeyCode::Insert},
    {"Delete", KeyCode::Delete},
    {"Del", KeyCode::Delete},
    {"PageUp", KeyCode::PageUp},
    {"PageDown", KeyCode::PageDown},
    {"CapsLock", KeyCode::CapsLock},
    {"Shift", KeyCode::ModifierOnly},
    {"Control", KeyCode::ModifierOnly},
    {"Alt", KeyCode::ModifierOnly},
    {"AltGraph", KeyCode::ModifierOnly},
    {"Meta", KeyCode::ModifierOnly},
    {"OS", KeyCode::ModifierOnly},
    {"NumLock", KeyCode::ModifierOnly},
    {"ScrollLock", KeyCode::ModifierOnly},
};

// The one character a key name stands for ("a", "é"); nothing for a name
// such as "Shift" or a malformed one.
std::optional<char32_t> single_character(std::string_view key) {
    const Utf8Char first = decode_utf8(key);
    // The decoded character must span the whole key: "é" passes, while "Shift", whose first
    // character is one byte of five, does not.
    if (first.length == 0 || first.length != key.size() || first.code == 0xFFFD) return std::nullopt;
    return first.code;
}

std::optional<int> function_key_number(std::string_view key) {
    // The length test leaves a plain "F" to be read as a letter. "F10" builds up as 1, then 1 * 10
    // + 0 = 10; "F13" fails the range below.
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return std::nullopt;
    int number = 0;
    for (const char digit : key.substr(1)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    if (number < 1 || number > 12) return std::nullopt;
    return number;
}

}  // namespace

std::optional<KeyEvent> key_from_browser(std::string_view key, BrowserModifiers modifiers) {
    for (const NamedKey& named : kNamedKeys) {
        if (key == named.name) {
            KeyEvent event = KeyEvent::special(named.code, modifiers.ctrl);
            event.shift = modifiers.shift;
            event.alt = modifiers.alt;
            return event;
        }
    }
    if (const auto number = function_key_number(key)) {
        KeyEvent event = KeyEvent::special(KeyCode::Function, modifiers.ctrl);
        // The key's number travels in the character field: F10 carries 10 there, not a character
        // code.
        event.character = static_cast<std::uint8_t>(*number);
        event.shift = modifiers.shift;
        event.alt = modifiers.alt;
        return event;
    }
    const auto code = single_character(key);
    if (!code) return std::nullopt;
    auto character = cp437_from_unicode(*code);
    if (!character) return std::nullopt;
    std::uint8_t c = *character;
    // The browser applies its Caps Lock to letters; the console applies its
    // own, so a letter is passed on as Shift alone makes it.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        // Bit 0x20 is all that separates the two cases: with Caps Lock on and Shift held the
        // browser sends "a" (0x61), and clearing the bit gives "A" (0x41).
        c = modifiers.shift ? static_cast<std::uint8_t>(c & ~0x20) : static_cast<std::uint8_t>(c | 0x20);
    }
    KeyEvent event = KeyEvent::typed(c, modifiers.shift);
    event.ctrl = modifiers.ctrl;
    event.alt = modifiers.alt;
    return event;
}

}  // namespace hosts
