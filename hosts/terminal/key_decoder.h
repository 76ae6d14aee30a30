// Turns the bytes a terminal sends for key presses into the console's key
// events: plain characters (UTF-8), control bytes, and the escape sequences
// of xterm, VTE-based terminals, tmux, rxvt and the Linux console.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/keys.h"

namespace hosts {

class KeyDecoder {
public:
    // No key's sequence is longer; one that grows past this is not a key
    // (a paste of "Esc [" and digits, line noise) and is dropped whole.
    static constexpr std::size_t kLongestSequence = 64;

    void feed(std::string_view bytes);

    // The next key, if its bytes are complete. Bytes of sequences this
    // decoder does not know are dropped. With `flush`, bytes that might still
    // be the start of a longer sequence are taken as they stand: a lone Esc
    // byte is the Esc key once no more bytes came within a short time.
    std::optional<console::KeyEvent> next(bool flush = false);

    // True when the bytes held are the start of a sequence that more bytes
    // may complete, or the rest of an overlong one is still being dropped
    // (so the caller waits a little before flushing).
    bool incomplete() const { return start_ < buffer_.size() || dropping_ != Dropping::Nothing; }

private:
    // Where the dropping of an overlong sequence stands: in its parameter
    // bytes, in its intermediate bytes (both up to its final byte), or in the
    // digits of an application mode sequence (up to the byte after them).
    enum class Dropping { Nothing, Parameters, Intermediates, Digits };

    void drop_overlong();
    void drop_rest();

    // Bytes before start_ are decoded already; they are let go of in bulk,
    // so that every byte is looked at a bounded number of times.
    std::string buffer_;
    std::size_t start_ = 0;
    Dropping dropping_ = Dropping::Nothing;
};

}  // namespace hosts
