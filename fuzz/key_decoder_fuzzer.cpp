// Any bytes from the terminal: the decoder never crashes, gives the same keys
// whether the bytes come at once or in pieces (first byte: how the pieces
// are cut), holds nothing once flushed, and every key it gives is one the
// console knows.
#include <cstdlib>
#include <string_view>
#include <vector>

#include "hosts/terminal/key_decoder.h"

namespace {

using console::KeyCode;
using console::KeyEvent;

bool same(const KeyEvent& a, const KeyEvent& b) {
    return a.code == b.code && a.character == b.character && a.shift == b.shift && a.ctrl == b.ctrl &&
           a.alt == b.alt;
}

// Keys a terminal cannot send: a function key number off F1-F12, and the
// console's own codes for a closed window, Caps Lock and a lone modifier.
void check(const KeyEvent& key) {
    if (key.code == KeyCode::Function && (key.character < 1 || key.character > 12)) std::abort();
    const bool windowOnly = key.code == KeyCode::Quit || key.code == KeyCode::CapsLock;
    if (windowOnly || key.code == KeyCode::ModifierOnly) std::abort();
}

// Feeds `bytes` in pieces whose lengths follow from `seed` (all of it at once
// for seed 0), taking the keys after each piece; with `flushEach` a pause
// follows every piece. Ends with a pause.
std::vector<KeyEvent> decode(std::string_view bytes, unsigned seed, bool flushEach) {
    hosts::KeyDecoder decoder;
    std::vector<KeyEvent> keys;
    unsigned state = seed;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t piece = bytes.size();
        if (seed != 0) {
            state = state * 1103515245u + 12345u;
            piece = 1 + (state >> 16) % (1 + seed % 80);
        }
        decoder.feed(bytes.substr(at, piece));
        at += piece;
        while (auto key = decoder.next(flushEach)) keys.push_back(*key);
    }
    while (auto key = decoder.next(true)) keys.push_back(*key);
    if (decoder.incomplete()) std::abort();
    for (const KeyEvent& key : keys) check(key);
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto whole = decode(bytes, 0, false);
    const auto pieces = decode(bytes, data[0], false);
    if (whole.size() != pieces.size()) std::abort();
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (!same(whole[i], pieces[i])) std::abort();
    }
    decode(bytes, data[0], true);  // pauses anywhere: only that nothing breaks
    return 0;
}
