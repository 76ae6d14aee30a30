// Key presses in the window as the console's key events. Characters come
// from the window's text input (so the keyboard layout, Shift and dead keys
// work as the desktop sets them up); everything without a character, and
// Ctrl and Alt combinations, from the key press itself.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "console/keys.h"

namespace hosts {

// The event for a key press, or nothing when the key types a character
// (its text input event follows) or means nothing to the programs.
std::optional<console::KeyEvent> key_from_press(const SDL_Keysym& key);

// A typed character as the keyboard gives it without Caps Lock: the desktop
// has already applied Caps Lock to letters, and the console applies its own.
std::optional<std::uint8_t> character_from_text(char32_t code, bool capsLockOn);

// True for the presses that switch between window and full screen (F11,
// Alt+Enter); they are not passed to the program.
bool toggles_fullscreen(const SDL_Keysym& key);

}  // namespace hosts
