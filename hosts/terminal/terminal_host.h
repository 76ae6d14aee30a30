// The terminal host: the text screens in an ANSI terminal (xterm, VTE-based
// terminals, tmux, the Linux console), for the programs that use the text
// screen.
//
// Supports: code page 437 shown through UTF-8, colours through the live
// palette in 24-bit (16 colours on the Linux console), blinking by the
// terminal's own blink attribute, the cursor only during line input, every
// key the programs read (see key_decoder.h), Esc alone after a short wait,
// redraw of changed cells only in one write per frame, a message and a wait
// when the terminal is smaller than the screen, and the terminal restored
// on every way out (terminal_session.h).
// Does not: show the graphics screen (those programs need the window), or
// undo the terminal's own Caps Lock: a terminal sends letters with it
// already applied, so the console's Caps Lock comes on top of it.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "console/host.h"
#include "hosts/terminal/frame_writer.h"
#include "hosts/terminal/key_decoder.h"
#include "hosts/terminal/terminal_session.h"

namespace hosts {

class TerminalHost : public console::Host {
public:
    // Takes over the terminal; nothing and a reason when there is none.
    static std::unique_ptr<TerminalHost> open(std::string& error);

    void present(const console::Screen& screen, const console::ScreenChanges& changes) override;
    std::optional<console::KeyEvent> poll_key() override;
    std::optional<console::KeyEvent> wait_key(std::optional<double> deadline) override;
    double monotonic_seconds() override;
    long time_of_day_hundredths() override;
    void beep() override;

    // Gives the terminal back (also done when the host is destroyed).
    void restore() { session_->restore(); }

private:
    TerminalHost(std::unique_ptr<TerminalSession> session, TerminalTraits traits);

    // Reads what the keyboard sent, waiting at most `timeoutMs` (-1: until
    // something comes); handles a resize. False when nothing came in time.
    bool read_input(int timeoutMs);
    void take_keys(bool flush);
    bool fits() const;
    void draw();
    void wait_until_large_enough();
    void show_size_message();
    void write(const std::string& bytes);

    std::unique_ptr<TerminalSession> session_;
    FrameWriter writer_;
    KeyDecoder decoder_;
    std::deque<console::KeyEvent> pending_;
    const console::Screen* screen_ = nullptr;
    TerminalSize size_;
    bool resized_ = false;
    bool gone_ = false;  // the terminal went away or the student gave up waiting for a resize
};

}  // namespace hosts
