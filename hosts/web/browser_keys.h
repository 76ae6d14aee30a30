// Key presses in the browser as the console's key events. The page passes
// each keydown's `key` value (a name such as "ArrowLeft", or the typed
// character) with the Shift, Ctrl and Alt state; AltGr combinations arrive
// without Ctrl and Alt, as the character they type.
#pragma once

#include <optional>
#include <string_view>

#include "console/keys.h"

namespace hosts {

struct BrowserModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// The event for a keydown, or nothing for a key that means nothing to the
// programs (media keys, a character outside code page 437, a dead key).
// Letters come as Shift makes them: the browser's Caps Lock is undone, since
// the console keeps Caps Lock itself.
std::optional<console::KeyEvent> key_from_browser(std::string_view key, BrowserModifiers modifiers);

}  // namespace hosts
