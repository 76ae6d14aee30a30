// The terminal in the program's modes for as long as this object lives: raw
// keyboard (Ctrl+C arrives as a key), the alternate screen, no autowrap, the
// cursor hidden. restore() puts everything back; it is idempotent and also
// runs from the signal handlers of every signal whose default action ends
// the process (SIGTERM, SIGHUP, SIGINT, SIGUSR1, SIGPIPE, the crash signals
// and the rest), which then let the signal take its course with its own exit
// status, so the terminal is usable again however the program ends. SIGTSTP
// sent from outside gives the terminal back and stops; SIGCONT takes it again
// (the Ctrl+Z key stays a key: raw mode sends no signal for it). A resize,
// and a continue after a stop, are reported through a self-pipe that the
// host polls with the keyboard: both need the whole screen drawn again.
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
    // Readable after the terminal changed its size or the program was
    // continued after a stop; drain with take_resize().
    int resize_fd() const;
    bool take_resize();
    TerminalSize size() const;

    // Writes all of `bytes`; false when the terminal is gone.
    bool write_all(const std::string& bytes);

private:
    TerminalSession() = default;
};

}  // namespace hosts
