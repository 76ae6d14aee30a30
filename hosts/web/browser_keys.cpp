#include "hosts/web/browser_keys.h"

#include <cstdint>

#include "console/cp437.h"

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

// Decodes `key` when it is exactly one UTF-8 encoded character.
std::optional<char32_t> single_character(std::string_view key) {
    if (key.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(key[0]);
    std::size_t length = 1;
    char32_t code = lead;
    if (lead >= 0xF0)
        length = 4, code = lead & 0x07;
    else if (lead >= 0xE0)
        length = 3, code = lead & 0x0F;
    else if (lead >= 0xC0)
        length = 2, code = lead & 0x1F;
    else if (lead >= 0x80)
        return std::nullopt;
    if (key.size() != length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(key[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    return code;
}

std::optional<std::uint8_t> cp437_character(char32_t code) {
    if (code >= 0x20 && code < 0x7F) return static_cast<std::uint8_t>(code);
    if (code < 0xA0) return std::nullopt;  // control codes and DEL are not typed characters
    for (int c = 128; c < 256; ++c) {
        if (console::kCp437ToUnicode[c] == code) return static_cast<std::uint8_t>(c);
    }
    return std::nullopt;
}

std::optional<int> function_key_number(std::string_view key) {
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
        event.character = static_cast<std::uint8_t>(*number);
        event.shift = modifiers.shift;
        event.alt = modifiers.alt;
        return event;
    }
    const auto code = single_character(key);
    if (!code) return std::nullopt;
    auto character = cp437_character(*code);
    if (!character) return std::nullopt;
    std::uint8_t c = *character;
    // The browser applies its Caps Lock to letters; the console applies its
    // own, so a letter is passed on as Shift alone makes it.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        c = modifiers.shift ? static_cast<std::uint8_t>(c & ~0x20) : static_cast<std::uint8_t>(c | 0x20);
    }
    KeyEvent event = KeyEvent::typed(c, modifiers.shift);
    event.ctrl = modifiers.ctrl;
    event.alt = modifiers.alt;
    return event;
}

}  // namespace hosts
