// Keys as terminals with the progressive keyboard protocol report them once
// the host has asked for every key as an escape code, with the shifted key:
//   CSI code[:shifted[:base]] [; modifiers[:event]] [; text] u
// where code is the key's Unicode character without Shift (or a number of
// the protocol's own for keys without one) and modifiers is 1 + Shift 1,
// Alt 2, Ctrl 4, Super 8, Hyper 16, Meta 32, Caps Lock 64, Num Lock 128.
// Letters therefore come without the keyboard's Caps Lock applied; the Caps
// Lock key itself comes as a key of its own.
#pragma once

#include <optional>
#include <string_view>

#include "console/keys.h"

namespace hosts {

// The key of one such sequence, given the bytes between CSI and the final
// "u"; nothing for a key release or for something that is no key.
std::optional<console::KeyEvent> progressive_key(std::string_view parameters);

// A modifier parameter of the protocol or of the older sequences with the
// lock bits (Caps Lock, Num Lock) taken out, which say nothing about the key
// itself. One beyond the protocol's eight bits stays as it is (no key).
inline int without_lock_modifiers(int modifier) {
    return modifier > 1 && modifier <= 256 ? ((modifier - 1) & 63) + 1 : modifier;
}

}  // namespace hosts
