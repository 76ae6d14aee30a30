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
    int pixelWidth = 0, pixelHeight = 0;  // of the whole window, 0 when the system does not know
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

    // Switches the keyboard to the progressive protocol with `flags` (pushed
    // onto the terminal's stack of them) for the rest of the session; every
    // way out pops them again, and a continue after a stop pushes them anew.
    bool push_keyboard_flags(int flags);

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
