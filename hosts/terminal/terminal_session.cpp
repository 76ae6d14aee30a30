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

// What the session sends on entering, and (FrameWriter::reset_sequence) on
// leaving: alternate screen, autowrap off (the bottom-right cell must not
// scroll), cursor hidden, default colours, screen cleared.
constexpr char kEnterSequence[] = "\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[0m\x1b[2J";

// Signal handlers can reach only static state, so the saved modes live here,
// for the one session a process has.
struct SavedTerminal {
    termios modes{};
    const char* resetSequence = "";
    std::size_t resetLength = 0;
    // The reset with the keyboard protocol's pop in front, once pushed.
    char resetWithKeyboard[128] = {};
    char keyboardEnter[16] = {};
    std::size_t keyboardEnterLength = 0;
    volatile sig_atomic_t open = 0;    // between open() and restore()
    volatile sig_atomic_t active = 0;  // the terminal is in the program's modes
    int resizePipe[2] = {-1, -1};
};
SavedTerminal saved;

// Every signal whose default action ends the process and that can be caught;
// the real-time signals are added at run time.
constexpr int kEndingSignals[] = {
    SIGTERM,   SIGHUP,  SIGINT,  SIGQUIT, SIGSEGV, SIGBUS,  SIGFPE,    SIGILL,  SIGABRT, SIGTRAP,
    SIGUSR1,   SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};
// Indexed by signal number: each handled signal's action before the session.
struct sigaction previousActions[NSIG];
bool handled[NSIG];

termios raw_modes(const termios& cooked) {
    termios raw = cooked;
    raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_cflag |= CS8;
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN | ISIG);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    return raw;
}

// The rest of this namespace runs in signal handlers too: only
// async-signal-safe calls (write, tcgetattr, tcsetattr, tcgetpgrp, sigaction, ...).
void write_fully(const char* bytes, std::size_t length) {
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::write(1, bytes + done, length - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
}

void restore_terminal_modes() {
    if (!saved.active) return;
    saved.active = 0;
    write_fully(saved.resetSequence, saved.resetLength);
    ::tcsetattr(0, TCSAFLUSH, &saved.modes);
}

void request_redraw() {
    const char byte = 'r';
    [[maybe_unused]] const ssize_t n = ::write(saved.resizePipe[1], &byte, 1);
}

void on_ending_signal(int signal) {
    const int savedErrno = errno;
    restore_terminal_modes();
    // Let the signal do what it would have done: end the program (with a
    // core for a crash), with the signal's own status.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
    errno = savedErrno;
}

void on_stop(int);  // it installs itself again once continued

// Stops the process the way SIGTSTP would have, with the terminal given back
// first. The handler's own mask holds the raised signal back until it is
// unblocked here; the process stops inside raise and goes on from there
// when continued.
void on_stop(int signal) {
    const int savedErrno = errno;
    restore_terminal_modes();
    ::signal(signal, SIG_DFL);
    sigset_t mask;
    sigemptyset(&mask);
    sigaddset(&mask, signal);
    ::sigprocmask(SIG_UNBLOCK, &mask, nullptr);
    ::raise(signal);
    // Continued.
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = on_stop;
    ::sigaction(signal, &action, nullptr);
    errno = savedErrno;
}

// Continued after a stop (ours, or a SIGSTOP that left the terminal as it
// was): take the terminal again, as it is now (the shell may have changed
// its modes meanwhile), and have the whole screen drawn again, since the
// alternate screen comes back empty. Continued in the background ("bg"),
// the terminal is the shell's: it is taken at the SIGCONT that "fg" sends.
void on_continue(int) {
    const int savedErrno = errno;
    if (saved.open && ::tcgetpgrp(0) == ::getpgrp()) {
        if (!saved.active) {
            termios now{};
            if (::tcgetattr(0, &now) == 0) saved.modes = now;
            const termios raw = raw_modes(saved.modes);
            ::tcsetattr(0, TCSANOW, &raw);
            saved.active = 1;
        }
        write_fully(kEnterSequence, sizeof kEnterSequence - 1);
        write_fully(saved.keyboardEnter, saved.keyboardEnterLength);
        request_redraw();
    }
    errno = savedErrno;
}

void on_resize(int) {
    const int savedErrno = errno;
    request_redraw();
    errno = savedErrno;
}

void at_exit_restore() { restore_terminal_modes(); }

// The signals handled as kEndingSignals, the real-time ones included.
template <typename Visit>
void for_each_ending_signal(Visit visit) {
    for (const int signal : kEndingSignals) visit(signal);
#ifdef SIGRTMIN
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) visit(signal);
#endif
}

struct sigaction previousResize, previousTtou, previousStop, previousContinue;
bool handledStop = false;

// Installs `action` for `signal`, keeping the one before in `previous`;
// false when the signal is left as it was. A signal ignored by whoever
// started the program (nohup, a shell without job control) stays ignored:
// it must not end or stop the program now. A real-time signal is taken over
// only from its default action, as a library may be using it.
bool take_over(int signal, const struct sigaction& action, struct sigaction& previous) {
    struct sigaction current {};
    if (signal >= NSIG || ::sigaction(signal, nullptr, &current) != 0) return false;
    const bool custom = (current.sa_flags & SA_SIGINFO) != 0;
    if (!custom && current.sa_handler == SIG_IGN) return false;
#ifdef SIGRTMIN
    if (signal >= SIGRTMIN && (custom || current.sa_handler != SIG_DFL)) return false;
#endif
    return ::sigaction(signal, &action, &previous) == 0;
}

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
    saved.keyboardEnterLength = 0;

    std::unique_ptr<TerminalSession> session(new TerminalSession);
    // From here on the guard restores whatever was changed, also when a
    // later step fails.
    saved.active = 1;

    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = on_ending_signal;
    for_each_ending_signal(
        [&](int signal) { handled[signal] = take_over(signal, action, previousActions[signal]); });
    action.sa_handler = on_stop;
    handledStop = take_over(SIGTSTP, action, previousStop);
    action.sa_handler = on_continue;
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGCONT, &action, &previousContinue);
    action.sa_handler = on_resize;
    ::sigaction(SIGWINCH, &action, &previousResize);
    // A program started in the background would otherwise be stopped at its
    // first frame.
    action.sa_handler = SIG_IGN;
    ::sigaction(SIGTTOU, &action, &previousTtou);
    saved.open = 1;

    const termios raw = raw_modes(saved.modes);
    if (::tcsetattr(0, TCSANOW, &raw) != 0) {
        error = std::string("cannot switch the terminal to raw mode: ") + std::strerror(errno);
        return nullptr;  // the session's destructor restores
    }
    if (!session->write_all(kEnterSequence)) {
        error = "cannot write to the terminal";
        return nullptr;
    }
    return session;
}

void TerminalSession::restore() {
    const bool wasOpen = saved.open;
    saved.open = 0;
    restore_terminal_modes();
    if (!wasOpen) return;
    for_each_ending_signal([](int signal) {
        if (handled[signal]) ::sigaction(signal, &previousActions[signal], nullptr);
        handled[signal] = false;
    });
    if (handledStop) ::sigaction(SIGTSTP, &previousStop, nullptr);
    handledStop = false;
    ::sigaction(SIGCONT, &previousContinue, nullptr);
    ::sigaction(SIGWINCH, &previousResize, nullptr);
    ::sigaction(SIGTTOU, &previousTtou, nullptr);
}

bool TerminalSession::push_keyboard_flags(int flags) {
    if (saved.keyboardEnterLength > 0) return true;  // pushed already
    const std::string push = "\x1b[>" + std::to_string(flags) + "u";
    // The flags are kept per screen, so they are popped while the alternate
    // screen is still in use: after the CAN that starts the reset.
    const std::string reset = std::string("\x18\x1b[<u") + (saved.resetSequence + 1);
    if (push.size() >= sizeof saved.keyboardEnter || reset.size() >= sizeof saved.resetWithKeyboard)
        return false;
    std::memcpy(saved.keyboardEnter, push.c_str(), push.size() + 1);
    std::memcpy(saved.resetWithKeyboard, reset.c_str(), reset.size() + 1);
    // The reset in force changes only once the new one is complete.
    saved.resetLength = 0;
    saved.resetSequence = saved.resetWithKeyboard;
    saved.resetLength = reset.size();
    saved.keyboardEnterLength = push.size();
    return write_all(push);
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
    return {ws.ws_col, ws.ws_row, ws.ws_xpixel, ws.ws_ypixel};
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
