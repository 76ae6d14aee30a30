#include "hosts/terminal/terminal_host.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>

#include "hosts/system_time.h"

namespace hosts {

using console::KeyCode;
using console::KeyEvent;

namespace {

// How long a lone Esc byte waits for the rest of a sequence.
constexpr int kEscapeWaitMs = 100;

bool is_ctrl_c(const KeyEvent& key) {
    return key.code == KeyCode::Character && key.ctrl && (key.character == 'c' || key.character == 'C');
}

}  // namespace

std::unique_ptr<TerminalHost> TerminalHost::open(std::string& error) {
    const TerminalTraits traits = traits_from_environment();
    auto session = TerminalSession::open(traits, error);
    if (!session) return nullptr;
    return std::unique_ptr<TerminalHost>(new TerminalHost(std::move(session), traits));
}

TerminalHost::TerminalHost(std::unique_ptr<TerminalSession> session, TerminalTraits traits)
    : session_(std::move(session)), writer_(traits), size_(session_->size()) {}

double TerminalHost::monotonic_seconds() { return steady_seconds(); }

long TerminalHost::time_of_day_hundredths() { return local_time_of_day_hundredths(); }

void TerminalHost::beep() { write("\a"); }

void TerminalHost::write(const std::string& bytes) {
    if (gone_ || bytes.empty()) return;
    if (!session_->write_all(bytes)) gone_ = true;
}

bool TerminalHost::fits() const {
    const int rows = screen_ ? screen_->rows : 25;
    return size_.columns >= console::kColumns && size_.rows >= rows;
}

bool TerminalHost::read_input(int timeoutMs) {
    pollfd fds[2] = {{session_->input_fd(), POLLIN, 0}, {session_->resize_fd(), POLLIN, 0}};
    const int ready = ::poll(fds, 2, timeoutMs);
    if (ready < 0) return errno == EINTR;  // a signal (a resize) woke the wait
    if (ready == 0) return false;
    if (fds[1].revents & POLLIN) {
        if (session_->take_resize()) {
            size_ = session_->size();
            resized_ = true;
        }
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
        char bytes[512];
        const ssize_t n = ::read(session_->input_fd(), bytes, sizeof bytes);
        if (n > 0) {
            decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(n)));
        } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
            gone_ = true;  // the terminal hung up
        }
    }
    return true;
}

void TerminalHost::take_keys(bool flush) {
    while (auto key = decoder_.next(flush)) pending_.push_back(*key);
}

void TerminalHost::show_size_message() {
    const int rows = screen_ ? screen_->rows : 25;
    const std::string lines[] = {
        "This program needs a terminal of at least 80 x " + std::to_string(rows) + " characters;",
        "this one is " + std::to_string(size_.columns) + " x " + std::to_string(size_.rows) + ".",
        "Please make it larger (Ctrl+C ends the program).",
    };
    std::string out = "\x1b[0m\x1b[?25l\x1b[2J";  // default colours, no cursor, cleared
    int row = 1;
    for (const std::string& line : lines) {
        out += "\x1b[" + std::to_string(row++) + ";1H";
        out += line.substr(0, static_cast<std::size_t>(std::max(size_.columns, 1)));
    }
    writer_.invalidate();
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
        for (const KeyEvent& key : pending_) {
            if (is_ctrl_c(key)) gone_ = true;
        }
        if (resized_ && !fits()) show_size_message();
    }
}

void TerminalHost::draw() {
    if (!screen_ || gone_) return;
    if (!fits()) wait_until_large_enough();
    if (gone_) return;
    write(writer_.frame(*screen_));
}

// The frame writer finds the changed cells by itself against what the
// terminal shows, which also covers the redraws after a resize.
void TerminalHost::present(const console::Screen& screen, const console::ScreenChanges& /*changes*/) {
    screen_ = &screen;
    // A resize that came while the program was busy.
    if (read_input(0) && resized_) {
        resized_ = false;
        writer_.invalidate();
    }
    take_keys(false);
    draw();
}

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
        take_keys(false);
        if (!pending_.empty()) {
            const KeyEvent key = pending_.front();
            pending_.pop_front();
            return key;
        }
        int timeoutMs = -1;
        if (deadline) {
            const double left = *deadline - monotonic_seconds();
            if (left <= 0) return std::nullopt;
            timeoutMs = static_cast<int>(std::ceil(left * 1000.0));
        }
        const bool partial = decoder_.incomplete();
        if (partial && (timeoutMs < 0 || timeoutMs > kEscapeWaitMs)) timeoutMs = kEscapeWaitMs;
        resized_ = false;
        const bool came = read_input(timeoutMs);
        if (resized_) {
            writer_.invalidate();
            draw();
        }
        // Nothing followed the start of a sequence: take it as it stands.
        if (!came && partial) take_keys(true);
    }
}

}  // namespace hosts
