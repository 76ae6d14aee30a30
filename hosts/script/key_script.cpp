/*
 * Reads a text of characters and {names} into key events, each with the wait that comes before it.
 * parse_key_script walks the text once and hands what is in braces to named_key or parse_wait;
 * either one throws KeyScriptError on what it does not know. Waits add up until a key takes them,
 * and what is left at the end goes to finalWait, where a further call on the same script picks it
 * up.
 */
#include "hosts/script/key_script.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace hosts {

using console::KeyCode;
using console::KeyEvent;

namespace {

struct NamedKey {
    const char* name;
    KeyCode code;
    bool ctrl;
};

// Names are matched exactly, case included, so {enter} is refused.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", KeyCode::Enter, false},
    {"Esc", KeyCode::Escape, false},
    {"Backspace", KeyCode::Backspace, false},
    {"Tab", KeyCode::Tab, false},
    {"Delete", KeyCode::Delete, false},
    {"Insert", KeyCode::Insert, false},
    {"Home", KeyCode::Home, false},
    {"End", KeyCode::End, false},
    {"Left", KeyCode::Left, false},
    {"Right", KeyCode::Right, false},
    {"Up", KeyCode::Up, false},
    {"Down", KeyCode::Down, false},
    {"PageUp", KeyCode::PageUp, false},
    {"PageDown", KeyCode::PageDown, false},
    {"Ctrl+Left", KeyCode::Left, true},
    {"Ctrl+Right", KeyCode::Right, true},
    {"Ctrl+End", KeyCode::End, true},
    {"Shift", KeyCode::ModifierOnly, false},
    {"CapsLock", KeyCode::CapsLock, false},
};

KeyEvent named_key(const std::string& name) {
    for (const NamedKey& key : kNamedKeys) {
        if (name == key.name) return KeyEvent::special(key.code, key.ctrl);
    }
    if (name == "Ctrl+C") return KeyEvent{KeyCode::Character, 'c', false, true, false};
    // Either case gives the lower-case letter: {Alt+X} and {Alt+x} both carry 'x'.
    if (name.size() == 5 && name.compare(0, 4, "Alt+") == 0 &&
        std::isalpha(static_cast<unsigned char>(name[4]))) {
        return KeyEvent{KeyCode::Character, static_cast<std::uint8_t>(std::tolower(name[4])), false, false,
                        true};
    }
    // F1 to F12, written without leading zeros.
    if ((name.size() == 2 || name.size() == 3) && name[0] == 'F' && name[1] >= '1' && name[1] <= '9' &&
        name.find_first_not_of("0123456789", 1) == std::string::npos) {
        // At most two digits get here, so stoi cannot overflow; F13 to F99 fall through to the
        // throw.
        const int number = std::stoi(name.substr(1));
        if (number <= 12) {
            KeyEvent event = KeyEvent::special(KeyCode::Function);
            // The key's number itself travels in character: F10 gives 10, not a digit's character
            // code.
            event.character = static_cast<std::uint8_t>(number);
            return event;
        }
    }
    throw KeyScriptError("unknown key name {" + name + "}");
}

// Decimal seconds: digits with at most one point, then perhaps an exponent
// ("1.5", ".5", "2e3"); no sign, hex or infinity.
bool is_decimal_seconds(const std::string& text) {
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        return i - from;
    };
    // Digits on both sides of the point are counted together, so "5." and ".5" pass and a lone "."
    // does not.
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}

// At most kMaxWaitSeconds at a time, so that any number of waits adds up to
// a time the virtual clock can hold.
double parse_wait(const std::string& argument) {
    if (!is_decimal_seconds(argument)) {
        throw KeyScriptError("bad wait {wait " + argument + "}: give seconds, decimals allowed");
    }
    // The form is checked first, as strtod alone would also take signs, hex and "inf". "1e999"
    // comes back as infinity and fails the limit below.
    const double seconds = std::strtod(argument.c_str(), nullptr);
    if (seconds > kMaxWaitSeconds) {
        throw KeyScriptError("wait too long {wait " + argument + "}: at most " +
                             std::to_string(kMaxWaitSeconds) + " seconds (a day) at a time");
    }
    return seconds;
}

}  // namespace

void parse_key_script(std::string_view text, KeyScript& script) {
    double pendingWait = script.finalWait;
    script.finalWait = 0;
    // The first key after a wait uses it up: {wait 1}{wait 0.5}ab gives 'a' a wait of 1.5 and 'b'
    // a wait of 0.
    auto press = [&](const KeyEvent& event) {
        script.keys.push_back({event, pendingWait});
        pendingWait = 0;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') continue;  // line breaks in a keys file
        if (c == '{') {
            if (i + 1 < text.size() && text[i + 1] == '{') {
                press(KeyEvent::typed('{'));
                // Skips the second brace; a single } outside a name needs no doubling and is typed
                // as it is.
                ++i;
                continue;
            }
            const std::size_t close = text.find('}', i);
            if (close == std::string_view::npos) throw KeyScriptError("unclosed { in key script");
            const std::string name(text.substr(i + 1, close - i - 1));
            i = close;
            // The space is part of the match, so {wait} alone is looked up as a key name and
            // refused.
            if (name.compare(0, 5, "wait ") == 0) {
                pendingWait += parse_wait(name.substr(5));
            } else {
                press(named_key(name));
            }
            continue;
        }
        // Bytes above 127 are refused whether char is signed (negative, so below 32) or unsigned
        // (above 126).
        if (c < 32 || c > 126) {
            throw KeyScriptError("key scripts hold printable ASCII characters and {names} only");
        }
        // Only capital letters count as shifted; '!' does not.
        const bool shifted = std::isupper(static_cast<unsigned char>(c)) != 0;
        press(KeyEvent::typed(static_cast<std::uint8_t>(c), shifted));
    }
    script.finalWait = pendingWait;
}

}  // namespace hosts
