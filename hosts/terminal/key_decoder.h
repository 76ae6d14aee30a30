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
    void feed(std::string_view bytes) { buffer_.append(bytes); }

    // The next key, if its bytes are complete. Bytes of sequences this
    // decoder does not know are dropped. With `flush`, bytes that might still
    // be the start of a longer sequence are taken as they stand: a lone Esc
    // byte is the Esc key once no more bytes came within a short time.
    std::optional<console::KeyEvent> next(bool flush = false);

    // True when the bytes held are the start of a sequence that more bytes
    // may complete (so the caller waits a little before flushing).
    bool incomplete() const { return !buffer_.empty(); }

private:
    std::string buffer_;
};

}  // namespace hosts
