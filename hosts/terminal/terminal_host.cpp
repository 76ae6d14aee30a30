/*
 * Runs a console program's screen and keyboard over a terminal. Opening it starts the session and
 * asks the terminal what it can do; after that present() draws, and poll_key() and wait_key()
 * deliver keys. Input goes from read_bytes() to the decoder and then through take_keys() into the
 * queue `pending_`. The same reads pick up resizes, flagged in `resized_`, after which the layout
 * has to be made anew. Once `gone_` is set it stays set: output is dropped and both key calls
 * return Quit.
 */
#include "hosts/terminal/terminal_host.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "console/render.h"
#include "hosts/system_time.h"

namespace hosts {

using console::KeyCode;
using console::KeyEvent;

namespace {

// How long a lone Esc byte waits for the rest of a sequence.
constexpr int kEscapeWaitMs = 100;
// How long the start waits for a terminal that does not answer its queries.
constexpr double kAnswerWaitSeconds = 0.25;
// Progressive keyboard protocol: disambiguate escape codes (1), report the
// shifted key (4) and report all keys as escape codes (8), which brings the
// Caps Lock key itself and every key's true Shift state.
constexpr int kKeyboardFlags = 1 | 4 | 8;

// Shift may be held as well: in the progressive protocol "99;5" arrives as 'c' with Ctrl and
// "99;6" as 'C' with Ctrl and Shift.
bool is_ctrl_c(const KeyEvent& key) {
    return key.code == KeyCode::Character && key.ctrl && (key.character == 'c' || key.character == 'C');
}

}  // namespace

std::unique_ptr<TerminalHost> TerminalHost::open(const char* programName, TerminalScreens screens,
                                                 std::string& error) {
    const char* term = std::getenv("TERM");
    if (!term || !*term || std::string_view(term) == "dumb") {
        error = std::string("cannot use the terminal: TERM is ") + (term && *term ? "'dumb'" : "not set") +
                ", so the terminal cannot place text or show colours.";
        return nullptr;
    }
    const TerminalTraits traits = traits_from_environment();
    auto session = TerminalSession::open(traits, error);
    if (!session) {
        error = "cannot use the terminal: " + error;
        return nullptr;
    }
    std::unique_ptr<TerminalHost> host(new TerminalHost(std::move(session), traits));
    // Must come before the check for sixel, which is known only from the answers.
    host->ask_terminal();
    if (screens == TerminalScreens::TextAndGraphics && !host->answers_.sixel) {
        error =
            std::string(programName) +
            " draws figures and needs a window; it cannot run in this terminal, which does not draw sixel "
            "images. Terminals that do: xterm started as 'xterm -ti vt340', foot, mlterm, konsole.";
        return nullptr;  // the host's destructor gives the terminal back
    }
    return host;
}

// `size_` is read through the member `session_`, as the parameter has been moved from by then;
// `session_` must therefore be declared before `size_`.
TerminalHost::TerminalHost(std::unique_ptr<TerminalSession> session, TerminalTraits traits)
    : session_(std::move(session)), traits_(traits), writer_(traits), size_(session_->size()) {
    writer_.set_terminal_size(size_.columns, size_.rows);
}

void TerminalHost::ask_terminal() {
    write(terminal_queries(traits_.colours != ColourMode::Direct && !traits_.linuxConsole));
    std::string bytes;
    const double end = monotonic_seconds() + kAnswerWaitSeconds;
    while (!gone_) {
        // Reads all the bytes again each round, because an answer may be split between two reads.
        // `bytes` itself stays whole; what is left over is dropped here and taken once, after the
        // loop.
        take_answers(bytes, answers_);
        if (answers_.attributes) break;
        const double left = end - monotonic_seconds();
        if (left <= 0) break;
        // Rounded up, so that a rest below a millisecond still waits instead of spinning with a
        // timeout of 0.
        read_bytes(static_cast<int>(std::ceil(left * 1000.0)), bytes);
    }
    // What is no answer was typed meanwhile and goes on to the decoder as keys.
    decoder_.feed(take_answers(bytes, answers_));
    if (answers_.directColour) {
        traits_.colours = ColourMode::Direct;
        writer_.set_colour_mode(ColourMode::Direct);
    }
    if (answers_.keyboardProtocol && !session_->push_keyboard_flags(kKeyboardFlags)) gone_ = true;
}

double TerminalHost::monotonic_seconds() { return steady_seconds(); }

long TerminalHost::time_of_day_hundredths() { return local_time_of_day_hundredths(); }

void TerminalHost::beep() { write("\a"); }

void TerminalHost::write(const std::string& bytes) {
    if (gone_ || bytes.empty()) return;
    if (!session_->write_all(bytes)) gone_ = true;
}

bool TerminalHost::fits() const {
    // Without a painter there is no layout to judge, so draw() makes one before it asks. With an
    // unknown cell size the layout keeps `fits` true.
    if (graphics()) return !painter_ || painter_->layout().fits;
    const int rows = screen_ ? screen_->rows : 25;
    return size_.columns >= console::kColumns && size_.rows >= rows;
}

void TerminalHost::relayout() {
    writer_.set_terminal_size(size_.columns, size_.rows);
    const PixelSize pixels{size_.pixelWidth, size_.pixelHeight};
    // A new painter remembers no frame, so its next one clears the terminal and sends the whole
    // picture.
    painter_.emplace(choose_sixel_layout(size_.columns, size_.rows,
                                         cell_size(answers_, pixels, size_.columns, size_.rows)));
}

bool TerminalHost::read_input(int timeoutMs) {
    std::string bytes;
    const bool came = read_bytes(timeoutMs, bytes);
    decoder_.feed(bytes);
    return came;
}

// Waits for input or a resize and appends at most 512 bytes; more stays for the next call. True
// means that something woke the wait, not that bytes came; false that the time ran out.
bool TerminalHost::read_bytes(int timeoutMs, std::string& into) {
    pollfd fds[2] = {{session_->input_fd(), POLLIN, 0}, {session_->resize_fd(), POLLIN, 0}};
    const int ready = ::poll(fds, 2, timeoutMs);
    // Counted as an event, so that wait_key() does not take it for silence and flush a
    // half-received sequence.
    if (ready < 0) return errno == EINTR;  // a signal (a resize) woke the wait
    if (ready == 0) return false;
    if (fds[1].revents & POLLIN) {
        if (session_->take_resize()) {
            size_ = session_->size();
            resized_ = true;
        }
    }
    // A hang-up may come without POLLIN; the read then returns 0 or fails, which sets `gone_`.
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
        char bytes[512];
        const ssize_t n = ::read(session_->input_fd(), bytes, sizeof bytes);
        if (n > 0) {
            into.append(bytes, static_cast<std::size_t>(n));
        } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
            gone_ = true;  // the terminal hung up
        }
    }
    return true;
}

// Moves every complete key into the queue; without `flush` an unfinished sequence stays in the
// decoder.
void TerminalHost::take_keys(bool flush) {
    while (auto key = decoder_.next(flush)) pending_.push_back(*key);
}

void TerminalHost::show_size_message() {
    const int rows = screen_ ? screen_->rows : 25;
    std::string need = "80 x " + std::to_string(rows) + " characters;";
    std::string have = std::to_string(size_.columns) + " x " + std::to_string(size_.rows) + ".";
    // With 80x25 cells of 8x12 the message reads "640 x 300 pixels in 80 x 25."
    if (graphics() && painter_) {
        const PixelSize cell = painter_->layout().cell;
        need = "640 x 350 pixels and a row of text below them;";
        have = std::to_string(size_.columns * cell.width) + " x " + std::to_string(size_.rows * cell.height) +
               " pixels in " + have;
    }
    const std::string lines[] = {
        "This program needs a terminal of at least " + need,
        "this one is " + have,
        "Please make it larger (Ctrl+C ends the program).",
    };
    std::string out = "\x1b[0m\x1b[?25l\x1b[2J";  // default colours, no cursor, cleared
    int row = 1;
    for (const std::string& line : lines) {
        out += "\x1b[" + std::to_string(row++) + ";1H";
        // Cut to the terminal's width so that no line wraps into the next one.
        out += line.substr(0, static_cast<std::size_t>(std::max(size_.columns, 1)));
    }
    // The message has overwritten the screen, so neither writer may go on from what it remembers.
    writer_.invalidate();
    if (painter_) painter_->invalidate();
    write(out);
}

// The program's screen stays unshown until the terminal can hold it. Keys
// typed meanwhile are kept for the program; Ctrl+C gives up.
void TerminalHost::wait_until_large_enough() {
    show_size_message();
    while (!fits() && !gone_) {
        resized_ = false;
        read_input(-1);
        take_keys(false);
        // Looks through the whole queue without removing anything, so a Ctrl+C that was already
        // waiting ends the program too.
        for (const KeyEvent& key : pending_) {
            if (is_ctrl_c(key)) gone_ = true;
        }
        if (resized_) relayout();
        if (resized_ && !fits()) show_size_message();
    }
}

void TerminalHost::draw() {
    if (!screen_ || gone_) return;
    if (graphics() && !painter_) relayout();
    if (!fits()) wait_until_large_enough();
    if (gone_) return;
    // A change of screen kind starts from a clean terminal.
    if (shownKind_ != screen_->kind) {
        // Both are reset because each knows only its own output, and the other kind of screen has
        // been drawn over it.
        writer_.invalidate();
        if (painter_) painter_->invalidate();
        shownKind_ = screen_->kind;
    }
    if (graphics()) {
        write(painter_->frame(console::render_frame(*screen_)));
    } else {
        write(writer_.frame(*screen_));
    }
}

// The frame writer finds the changed cells by itself against what the
// terminal shows, which also covers the redraws after a resize.
void TerminalHost::present(const console::Screen& screen, const console::ScreenChanges& /*changes*/) {
    // Kept as a pointer: the screen must outlive this call, since wait_key() draws it again after
    // a resize.
    screen_ = &screen;
    // A resize that came while the program was busy.
    if (read_input(0) && resized_) {
        resized_ = false;
        relayout();
    }
    take_keys(false);
    draw();
}

// Does not wait, and reads only when the queue is empty. It never flushes, so a lone Esc byte is
// left for wait_key().
std::optional<KeyEvent> TerminalHost::poll_key() {
    if (gone_) return KeyEvent::special(KeyCode::Quit);
    if (pending_.empty()) {
        read_input(0);
        take_keys(false);
    }
    if (pending_.empty()) return std::nullopt;
    const KeyEvent key = pending_.front();
    pending_.pop_front();
    return key;
}

std::optional<KeyEvent> TerminalHost::wait_key(std::optional<double> deadline) {
    for (;;) {
        if (gone_) return KeyEvent::special(KeyCode::Quit);
        // Comes before any waiting, as earlier reads may have left complete keys in the decoder.
        take_keys(false);
        if (!pending_.empty()) {
            const KeyEvent key = pending_.front();
            pending_.pop_front();
            return key;
        }
        int timeoutMs = -1;
        if (deadline) {
            // The deadline is on the clock of monotonic_seconds(). Keys already queued are
            // returned even when it has passed.
            const double left = *deadline - monotonic_seconds();
            if (left <= 0) return std::nullopt;
            timeoutMs = static_cast<int>(std::ceil(left * 1000.0));
        }
        const bool partial = decoder_.incomplete();
        // With a lone Esc held and 500 ms left, the wait is 100 ms; without a deadline it would
        // otherwise last until the next key. With 30 ms left it stays 30, and the Esc is then
        // flushed and returned ahead of the deadline check.
        if (partial && (timeoutMs < 0 || timeoutMs > kEscapeWaitMs)) timeoutMs = kEscapeWaitMs;
        // Cleared first, so that it tells of a resize during this read alone.
        resized_ = false;
        const bool came = read_input(timeoutMs);
        if (resized_) {
            relayout();
            draw();
        }
        // Nothing followed the start of a sequence: take it as it stands.
        if (!came && partial) take_keys(true);
    }
}

}  // namespace hosts
