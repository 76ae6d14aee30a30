// The terminal host: the drills in an ANSI terminal (xterm, VTE-based
// terminals, tmux, the Linux console); the graphics screen in those that
// draw sixel images.
//
// Supports: code page 437 shown through UTF-8, colours through the live
// palette in 24-bit, the nearest of 256 or the nearest of 16 as the terminal
// has them (frame_writer.h), the text grid in the middle of a larger
// terminal, blinking by the terminal's own blink attribute, the cursor only
// during line input, every key the programs read (see key_decoder.h), Esc
// alone after a short wait, redraw of changed cells only in one write per
// frame, a message and a wait when the terminal is smaller than the screen,
// and the terminal restored on every way out (terminal_session.h).
// At start the host asks the terminal what it can do (terminal_answers.h),
// waiting a quarter of a second at most. A terminal that draws sixel images
// shows the graphics screen as a picture (sixel_screen.h) with the line
// input's cursor drawn in it, steady. A terminal that speaks the progressive
// keyboard protocol sends keys with the real Shift state and without its own
// Caps Lock applied, and the Caps Lock key itself, which switches the
// console's Caps Lock as on the old keyboard. Elsewhere the terminal applies
// its Caps Lock to the letters it sends, and the console's comes on top.
// Does not: blink the cursor on the graphics screen, or show anything of a
// graphics screen in a terminal without sixel images (the program is
// refused at start).
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "console/host.h"
#include "hosts/terminal/frame_writer.h"
#include "hosts/terminal/key_decoder.h"
#include "hosts/terminal/sixel_screen.h"
#include "hosts/terminal/terminal_answers.h"
#include "hosts/terminal/terminal_session.h"

namespace hosts {

// Which screens the program will use.
enum class TerminalScreens { TextOnly, TextAndGraphics };

class TerminalHost : public console::Host {
public:
    // Takes over the terminal; nothing and a reason (one line, naming
    // `programName` where it helps) when there is none, when TERM says it
    // cannot place text ("dumb"), or when graphics are needed and the
    // terminal does not draw sixel images.
    static std::unique_ptr<TerminalHost> open(const char* programName, TerminalScreens screens,
                                              std::string& error);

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

    // Sends the start-up queries and reads the answers; keys typed
    // meanwhile are kept.
    void ask_terminal();
    // Reads what the terminal sent into `bytes`, waiting at most `timeoutMs`
    // (-1: until something comes); notes a resize. False when nothing came.
    bool read_bytes(int timeoutMs, std::string& bytes);
    bool read_input(int timeoutMs);
    void take_keys(bool flush);
    // Everything is drawn anew for the terminal's present size.
    void relayout();
    bool graphics() const { return screen_ && screen_->kind == console::ScreenKind::Graphics; }
    bool fits() const;
    void draw();
    void wait_until_large_enough();
    void show_size_message();
    void write(const std::string& bytes);

    std::unique_ptr<TerminalSession> session_;
    TerminalTraits traits_;
    FrameWriter writer_;
    KeyDecoder decoder_;
    TerminalAnswers answers_;
    std::optional<SixelPainter> painter_;  // made for the present size at the first graphics frame
    std::optional<console::ScreenKind> shownKind_;
    std::deque<console::KeyEvent> pending_;
    const console::Screen* screen_ = nullptr;
    TerminalSize size_;
    bool resized_ = false;
    bool gone_ = false;  // the terminal went away or the student gave up waiting for a resize
};

}  // namespace hosts
