// The terminal in the program's modes for as long as this object lives: raw
// keyboard (Ctrl+C arrives as a key), the alternate screen, no autowrap, the
// cursor hidden. restore() puts everything back; it is idempotent and also
// runs from the signal handlers (SIGTERM, SIGHUP, SIGINT, SIGQUIT and the
// crash signals), which then let the signal take its course, so the terminal
// is usable again however the program ends. A resize is reported through a
// self-pipe that the host polls with the keyboard.
#pragma once

#include <memory>
#include <string>

#include "hosts/terminal/frame_writer.h"

namespace hosts {

struct TerminalSize {
    int columns = 0;
    int rows = 0;
};

class TerminalSession {
public:
    // Takes over the terminal on standard input and output; nothing and a
    // reason when they are not a terminal. Only one session at a time.
    static std::unique_ptr<TerminalSession> open(const TerminalTraits& traits, std::string& error);
    ~TerminalSession() { restore(); }
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    void restore();

    int input_fd() const { return 0; }
    // Readable after the terminal changed its size; drain with take_resize().
    int resize_fd() const;
    bool take_resize();
    TerminalSize size() const;

    // Writes all of `bytes`; false when the terminal is gone.
    bool write_all(const std::string& bytes);

private:
    TerminalSession() = default;
};

}  // namespace hosts
