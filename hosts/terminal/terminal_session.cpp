#include "hosts/terminal/terminal_session.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace hosts {

namespace {

// Signal handlers can reach only static state, so the saved modes live here,
// for the one session a process has.
struct SavedTerminal {
    termios modes{};
    const char* resetSequence = "";
    std::size_t resetLength = 0;
    volatile sig_atomic_t active = 0;
    int resizePipe[2] = {-1, -1};
};
SavedTerminal saved;

constexpr int kFatalSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP};
struct sigaction previousActions[sizeof kFatalSignals / sizeof kFatalSignals[0]];
struct sigaction previousResize, previousTtou;

// Only async-signal-safe calls: write and tcsetattr.
void restore_terminal_modes() {
    if (!saved.active) return;
    saved.active = 0;
    std::size_t done = 0;
    while (done < saved.resetLength) {
        const ssize_t n = ::write(1, saved.resetSequence + done, saved.resetLength - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::tcsetattr(0, TCSAFLUSH, &saved.modes);
}

void on_fatal_signal(int signal) {
    const int savedErrno = errno;
    restore_terminal_modes();
    // Let the signal do what it would have done: end the program (with a
    // core for a crash).
    ::signal(signal, SIG_DFL);
    ::raise(signal);
    errno = savedErrno;
}

void on_resize(int) {
    const int savedErrno = errno;
    const char byte = 'r';
    [[maybe_unused]] const ssize_t n = ::write(saved.resizePipe[1], &byte, 1);
    errno = savedErrno;
}

void at_exit_restore() { restore_terminal_modes(); }

}  // namespace

std::unique_ptr<TerminalSession> TerminalSession::open(const TerminalTraits& traits, std::string& error) {
    if (!::isatty(0) || !::isatty(1)) {
        error = "standard input and output are not a terminal";
        return nullptr;
    }
    if (saved.resizePipe[0] < 0) {
        if (::pipe(saved.resizePipe) != 0) {
            error = std::string("cannot make a pipe: ") + std::strerror(errno);
            return nullptr;
        }
        for (const int fd : saved.resizePipe) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
        std::atexit(at_exit_restore);
    }
    if (::tcgetattr(0, &saved.modes) != 0) {
        error = std::string("cannot read the terminal's modes: ") + std::strerror(errno);
        return nullptr;
    }
    saved.resetSequence = FrameWriter::reset_sequence(traits);
    saved.resetLength = std::strlen(saved.resetSequence);

    std::unique_ptr<TerminalSession> session(new TerminalSession);
    // From here on the guard restores whatever was changed, also when a
    // later step fails.
    saved.active = 1;

    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = on_fatal_signal;
    for (std::size_t i = 0; i < sizeof kFatalSignals / sizeof kFatalSignals[0]; ++i) {
        ::sigaction(kFatalSignals[i], &action, &previousActions[i]);
    }
    action.sa_handler = on_resize;
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGWINCH, &action, &previousResize);
    // A program started in the background would otherwise be stopped at its
    // first frame.
    action.sa_handler = SIG_IGN;
    ::sigaction(SIGTTOU, &action, &previousTtou);

    termios raw = saved.modes;
    raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_cflag |= CS8;
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN | ISIG);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (::tcsetattr(0, TCSANOW, &raw) != 0) {
        error = std::string("cannot switch the terminal to raw mode: ") + std::strerror(errno);
        return nullptr;  // the session's destructor restores
    }
    // Alternate screen, autowrap off (the bottom-right cell must not scroll),
    // cursor hidden, default colours, screen cleared.
    if (!session->write_all("\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[0m\x1b[2J")) {
        error = "cannot write to the terminal";
        return nullptr;
    }
    return session;
}

void TerminalSession::restore() {
    const bool wasActive = saved.active;
    restore_terminal_modes();
    if (!wasActive) return;
    for (std::size_t i = 0; i < sizeof kFatalSignals / sizeof kFatalSignals[0]; ++i) {
        ::sigaction(kFatalSignals[i], &previousActions[i], nullptr);
    }
    ::sigaction(SIGWINCH, &previousResize, nullptr);
    ::sigaction(SIGTTOU, &previousTtou, nullptr);
}

int TerminalSession::resize_fd() const { return saved.resizePipe[0]; }

bool TerminalSession::take_resize() {
    char bytes[64];
    bool any = false;
    while (::read(saved.resizePipe[0], bytes, sizeof bytes) > 0) any = true;
    return any;
}

TerminalSize TerminalSession::size() const {
    winsize ws{};
    if (::ioctl(1, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0) return {80, 24};
    return {ws.ws_col, ws.ws_row};
}

bool TerminalSession::write_all(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(1, bytes.data() + done, bytes.size() - done);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace hosts
