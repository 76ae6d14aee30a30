#!/usr/bin/env python3
"""The terminal host in a pseudo-terminal that answers its start-up queries
as a sixel terminal with the progressive keyboard protocol would (device
attributes with 4, a cell size, keyboard flags). Checks:
- the keyboard protocol is pushed at start and popped, while the alternate
  screen is still in use, on every way out: the program's own end, SIGTERM,
  SIGHUP, SIGINT and a crash signal;
- circles runs and sends its graphics screen as sixel images; the bytes it
  sends for the whole problem screen and for each key typed into its line
  input are printed (a key must cost well under 2 KB);
- without a 4 in the device attributes circles is refused with a message
  that names terminals that would work, and TERM=dumb is refused, both with
  exit status 1.

usage: terminal_pty_test.py CIRCLES_BINARY EQUATIONS_BINARY"""
import fcntl
import os
import pty
import select
import signal
import struct
import sys
import termios
import time

ANSWERS_SIXEL = b"\x1b[6;20;10t\x1b[?0u\x1b[?62;4;22c"
ANSWERS_PLAIN = b"\x1b[?62;22c"
PUSH, POP = b"\x1b[>13u", b"\x1b[<u"


class Pty:
    def __init__(self, binary, answers, term="xterm-256color", columns=190, rows=60):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "COLORTERM")}
            env.update(DRILLS_HOST="terminal", TERM=term)
            os.execve(binary, [binary], env)
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        self.answers = answers
        self.output = b""
        self.status = None

    def read(self, seconds):
        """Reads for `seconds`, answering the queries once they come."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            ready, _, _ = select.select([self.fd], [], [], 0.02)
            if not ready:
                continue
            try:
                data = os.read(self.fd, 65536)
            except OSError:
                return
            if not data:
                return
            if b"\x1b[c" in data and b"\x1b[c" not in self.output:
                os.write(self.fd, self.answers)
            self.output += data

    def settle(self, quiet=0.4, limit=10):
        """Reads until nothing came for `quiet` seconds."""
        end = time.monotonic() + limit
        while time.monotonic() < end:
            before = len(self.output)
            self.read(quiet)
            if len(self.output) == before:
                return

    def type(self, data):
        start = len(self.output)
        os.write(self.fd, data)
        self.settle()
        return len(self.output) - start

    def wait(self, timeout=5):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self.read(0.05)
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                self.read(0.1)
                self.status = os.waitstatus_to_exitcode(status)
                return self.status
        os.kill(self.pid, signal.SIGKILL)
        os.waitpid(self.pid, 0)
        return None


def check_keyboard_restored(binary, way):
    """Starts the program, ends it by `way`, checks the pop came before the
    main screen came back."""
    session = Pty(binary, ANSWERS_SIXEL)
    session.settle()
    if PUSH not in session.output:
        return [f"{way}: keyboard protocol not pushed"]
    if way == "own keys":
        session.type(b"\x1b[52u")  # "4": the menu's exit
    else:
        os.kill(session.pid, getattr(signal, way))
    session.wait()
    tail = session.output[session.output.rindex(PUSH):]
    if POP not in tail or b"\x1b[?1049l" not in tail or tail.index(POP) > tail.rindex(b"\x1b[?1049l"):
        return [f"{way}: keyboard protocol not popped on the alternate screen (status {session.status})"]
    print(f"{way}: keyboard protocol pushed and popped, status {session.status}")
    return []


def measure_circles(binary):
    failures = []
    session = Pty(binary, ANSWERS_SIXEL)
    session.settle()
    if b"\x1bP0;1;0q" not in session.output:
        return ["circles: no sixel image at start"]
    print(f"circles menu: {len(session.output)} bytes")
    problem = session.type(b"\x1b[50u")  # "2": the circumference problems
    print(f"circles problem screen: {problem} bytes")
    for key in (b"\x1b[49u", b"\x1b[54u", b"\x1b[127u"):  # "1", "6", Backspace in the line input
        cost = session.type(key)
        print(f"circles key in line input: {cost} bytes")
        if cost >= 2048:
            failures.append(f"a key in line input cost {cost} bytes")
    os.kill(session.pid, signal.SIGTERM)
    session.wait()
    return failures


def check_refusals(circles, equations):
    failures = []
    session = Pty(circles, ANSWERS_PLAIN)
    if session.wait() != 1 or b"xterm -ti vt340" not in session.output:
        failures.append(f"circles without sixel: status {session.status}, said {session.output[-300:]!r}")
    else:
        print("circles without sixel: refused, naming terminals that would work")
    session = Pty(equations, ANSWERS_PLAIN, term="dumb")
    if session.wait() != 1 or b"dumb" not in session.output:
        failures.append(f"TERM=dumb: status {session.status}, said {session.output[-300:]!r}")
    else:
        print("TERM=dumb: refused")
    return failures


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    circles, equations = sys.argv[1], sys.argv[2]
    failures = []
    ways = ("own keys", "SIGTERM", "SIGHUP", "SIGINT", "SIGSEGV")
    for way in ways:
        failures += check_keyboard_restored(circles, way)
    failures += measure_circles(circles)
    failures += check_refusals(circles, equations)
    print("\n".join(failures))
    checks = len(ways) + 2 + 2
    print(f"{checks - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
