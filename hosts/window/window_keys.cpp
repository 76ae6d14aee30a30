/*
 * Turns SDL key presses into the console's key events and keeps no state between calls.
 * key_from_press tries its cases in order: named keys, F1 to F12, the keypad with Num Lock off,
 * then printable characters held with Ctrl or left Alt. A press that matches none gives nothing;
 * text input goes through character_from_text instead.
 */
#include "hosts/window/window_keys.h"

#include "hosts/cp437_input.h"

namespace hosts {

using console::KeyCode;
using console::KeyEvent;

namespace {

// Either Alt key sets `alt` here, while the character case in key_from_press counts the left one
// only.
KeyEvent special(KeyCode code, const SDL_Keysym& key) {
    KeyEvent event;
    event.code = code;
    event.shift = (key.mod & KMOD_SHIFT) != 0;
    event.ctrl = (key.mod & KMOD_CTRL) != 0;
    event.alt = (key.mod & KMOD_ALT) != 0;
    return event;
}

// The keypad's keys with Num Lock off.
std::optional<KeyCode> keypad_navigation(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_KP_7: return KeyCode::Home;
        case SDLK_KP_8: return KeyCode::Up;
        case SDLK_KP_9: return KeyCode::PageUp;
        case SDLK_KP_4: return KeyCode::Left;
        case SDLK_KP_6: return KeyCode::Right;
        case SDLK_KP_1: return KeyCode::End;
        case SDLK_KP_2: return KeyCode::Down;
        case SDLK_KP_3: return KeyCode::PageDown;
        case SDLK_KP_0: return KeyCode::Insert;
        case SDLK_KP_PERIOD: return KeyCode::Delete;
        default: return std::nullopt;
    }
}

}  // namespace

bool toggles_fullscreen(const SDL_Keysym& key) {
    if (key.sym == SDLK_F11) return true;
    // key_from_press would turn these presses into ordinary Enter and Function events, so this
    // test has to come first to keep them from the program.
    return (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT);
}

std::optional<KeyEvent> key_from_press(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return special(KeyCode::Enter, key);
        case SDLK_BACKSPACE: return special(KeyCode::Backspace, key);
        case SDLK_ESCAPE: return special(KeyCode::Escape, key);
        case SDLK_TAB: return special(KeyCode::Tab, key);
        case SDLK_LEFT: return special(KeyCode::Left, key);
        case SDLK_RIGHT: return special(KeyCode::Right, key);
        case SDLK_UP: return special(KeyCode::Up, key);
        case SDLK_DOWN: return special(KeyCode::Down, key);
        case SDLK_HOME: return special(KeyCode::Home, key);
        case SDLK_END: return special(KeyCode::End, key);
        case SDLK_INSERT: return special(KeyCode::Insert, key);
        case SDLK_DELETE: return special(KeyCode::Delete, key);
        case SDLK_PAGEUP: return special(KeyCode::PageUp, key);
        case SDLK_PAGEDOWN: return special(KeyCode::PageDown, key);
        case SDLK_CAPSLOCK: return special(KeyCode::CapsLock, key);
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
        case SDLK_LCTRL:
        case SDLK_RCTRL:
        case SDLK_LALT:
        case SDLK_RALT:
        case SDLK_MODE: return special(KeyCode::ModifierOnly, key);
        default: break;
    }
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) {
        KeyEvent event = special(KeyCode::Function, key);
        // The keycodes of F1 to F12 are consecutive, so F5 gives 4 + 1 = 5.
        event.character = static_cast<std::uint8_t>(key.sym - SDLK_F1 + 1);
        return event;
    }
    // With Num Lock on, the keypad's digits must fall through to nothing here, since they arrive
    // as text.
    if (!(key.mod & KMOD_NUM)) {
        if (const auto code = keypad_navigation(key.sym)) return special(*code, key);
    }
    // Ctrl and Alt combinations: no text comes for them, or text the
    // programs must not see as typed (Alt+X gives an "x"). The right Alt key
    // is left out: on many layouts it is AltGr, which types characters.
    const bool ctrl = (key.mod & KMOD_CTRL) != 0;
    const bool alt = (key.mod & KMOD_LALT) != 0;
    // Keys without a character have SDL keycodes far above 127, so the range keeps them out of the
    // cast to one byte.
    if ((ctrl || alt) && key.sym >= 32 && key.sym < 127) {
        std::uint8_t c = static_cast<std::uint8_t>(key.sym);
        const bool shift = (key.mod & KMOD_SHIFT) != 0;
        // SDL's keycode ignores Shift, so a letter is raised by hand: 'a' gives 97 - 97 + 65 = 65,
        // 'A'. Other keys keep their unshifted character.
        if (shift && c >= 'a' && c <= 'z') c = static_cast<std::uint8_t>(c - 'a' + 'A');
        KeyEvent event = KeyEvent::typed(c, shift);
        event.ctrl = ctrl;
        event.alt = alt;
        return event;
    }
    return std::nullopt;
}

std::optional<std::uint8_t> character_from_text(char32_t code, bool capsLockOn) {
    auto c = cp437_from_unicode(code);
    // Flipping bit 0x20 swaps the case of an ASCII letter: a typed 'A' (65) becomes 'a' (97).
    // Accented letters stay as they are.
    if (c && capsLockOn && ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z'))) *c ^= 0x20;
    return c;
}

}  // namespace hosts
