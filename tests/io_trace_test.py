#!/usr/bin/env python3
"""A drill writes no file and opens no network connection.

Runs one program for a short session under strace, following every thread
and child, and goes through every file and network call it made: an open
for writing, a file created, removed, renamed or changed, a socket or a
connection fails the test. Reading (the dynamic loader, locale data) is
allowed.

  io_trace_test.py replay REPLAY PROGRAM
      the program's flow on the scripted host, through the replay tool
  io_trace_test.py window EXECUTABLE PROGRAM
      the program itself in its window under Xvfb; the only connection
      allowed is the one to the X display's socket
  io_trace_test.py terminal EXECUTABLE PROGRAM
      the program itself in a pseudo-terminal; only the terminal may be
      opened for writing

Exit 0 when the trace is clean, 1 on a finding, 77 (skipped) when strace
cannot trace here or Xvfb is missing.
"""

import os
import pty
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77

# A short session per drill: into the first problem, a few wrong entries,
# on to the next one. The session ends when the keys run out (replay) or
# with Ctrl+C (a real host).
SESSION_KEYS = {
    "equations": "1ZZ{Enter}ZZ{Enter}ZZ{Enter}ZZ{Enter}",
    "algebra": "xZZ{Enter}ZZ{Enter}ZZ{Enter}y",
    "conversions": "xZZ{Enter}ZZ{Enter}ZZ{Enter}ZZ{Enter}Y",
    "triangles": "ZZ{Enter}ZZ{Enter}ZZ{Enter}y",
    "circles": "1{Enter}ZZ{Enter}ZZ{Enter}ZZ{Enter}y",
}
# A drill with no session of its own above gets a few keys into its first
# screen.
DEFAULT_SESSION_KEYS = "ZZ{Enter}ZZ{Enter}"


def session_keys(program):
    return SESSION_KEYS.get(program, DEFAULT_SESSION_KEYS)


# The same keys as bytes a terminal or window would see (Enter as CR).
def key_bytes(program):
    return session_keys(program).replace("{Enter}", "\r").encode()


WRITE_FLAGS = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND", "O_TMPFILE")
# File calls that change the file system whatever their arguments.
CHANGING_CALLS = {
    "creat", "mkdir", "mkdirat", "rmdir", "unlink", "unlinkat", "rename", "renameat",
    "renameat2", "link", "linkat", "symlink", "symlinkat", "truncate", "chmod", "fchmodat",
    "chown", "lchown", "fchownat", "utime", "utimes", "utimensat", "futimesat", "mknod",
    "mknodat", "setxattr", "lsetxattr", "removexattr", "lremovexattr",
}
NETWORK_CALLS = {
    "socket", "socketpair", "connect", "bind", "listen", "accept", "accept4", "sendto",
    "sendmsg", "sendmmsg",
}

CALL = re.compile(r"^(?:\[pid\s+)?(\d+)\]?\s+([a-z0-9_]+)\((.*)$")


def findings(log_lines, allowed_write_paths=(), allowed_socket=None):
    """The calls in an strace log that write a file or reach the network."""
    found = []
    for line in log_lines:
        match = CALL.match(line)
        if not match:
            continue
        call, arguments = match.group(2), match.group(3)
        if call in ("open", "openat", "openat2", "open_by_handle_at"):
            path = re.search(r'"((?:[^"\\]|\\.)*)"', arguments)
            path = path.group(1) if path else ""
            if any(flag in arguments for flag in WRITE_FLAGS) and not any(
                    re.fullmatch(allowed, path) for allowed in allowed_write_paths):
                found.append(line)
        elif call in CHANGING_CALLS:
            found.append(line)
        elif call in NETWORK_CALLS:
            if allowed_socket and allowed_socket(call, arguments):
                continue
            found.append(line)
    return found


def strace_works(strace):
    with tempfile.TemporaryDirectory() as scratch:
        log = os.path.join(scratch, "probe.log")
        result = subprocess.run([strace, "-f", "-o", log, "true"], capture_output=True)
        return result.returncode == 0 and os.path.getsize(log) > 0


def trace_command(strace, log):
    return [strace, "-f", "-qq", "-s", "256", "-e", "trace=file,network", "-o", log, "--"]


def report(program, log, found):
    with open(log) as f:
        lines = f.read().splitlines()
    if not any("execve(" in line for line in lines):
        print(f"{program}: the trace holds no start of the program", file=sys.stderr)
        return 1
    if found:
        print(f"{program}: {len(found)} call(s) that write or reach the network:", file=sys.stderr)
        for line in found[:40]:
            print("  " + line, file=sys.stderr)
        return 1
    print(f"{program}: {len(lines)} traced calls, none writes a file or reaches the network")
    return 0


def run_replay(strace, replay, program, scratch):
    log = os.path.join(scratch, "trace.log")
    command = trace_command(strace, log) + [
        replay, program, "--keys", session_keys(program), "--text", "-", "--state", "-"]
    result = subprocess.run(command, capture_output=True, timeout=120, cwd=scratch)
    if result.returncode != 0:
        print(f"{program}: replay failed ({result.returncode}): {result.stderr.decode(errors='replace')}",
              file=sys.stderr)
        return 1
    with open(log) as f:
        found = findings(f.read().splitlines())
    return report(program, log, found)


def feed_keys(write, data, settle=0.15):
    for byte in data:
        write(bytes([byte]))
        time.sleep(settle)


def run_terminal(strace, executable, program, scratch):
    log = os.path.join(scratch, "trace.log")
    env = dict(os.environ, DRILLS_HOST="terminal", TERM="xterm-256color")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    pid, master = pty.fork()
    if pid == 0:
        os.chdir(scratch)
        os.execvpe(strace, trace_command(strace, log) + [executable], env)

    shown = bytearray()

    def drain(seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            ready, _, _ = select.select([master], [], [], 0.05)
            if ready:
                try:
                    shown.extend(os.read(master, 65536))
                except OSError:
                    return

    drain(1.0)
    for byte in key_bytes(program):
        os.write(master, bytes([byte]))
        drain(0.15)
    os.write(master, b"\x03")  # Ctrl+C ends the drill at its next read
    status = None
    end = time.monotonic() + 10
    while time.monotonic() < end:
        drain(0.1)
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            break
        os.write(master, b"\x03")
    else:
        os.kill(pid, signal.SIGKILL)
        os.waitpid(pid, 0)
        print(f"{program}: did not end after Ctrl+C", file=sys.stderr)
        return 1
    os.close(master)
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0 or len(shown) < 100:
        print(f"{program}: did not run in the terminal (status {status}, {len(shown)} bytes shown): "
              f"{bytes(shown[:300])!r}", file=sys.stderr)
        return 1
    with open(log) as f:
        # The terminal is the display: it may be opened for reading and writing.
        found = findings(f.read().splitlines(), allowed_write_paths=(r"/dev/tty", r"/dev/pts/\d+", r"/dev/ptmx"))
    return report(program, log, found)


def child_of(pid):
    """The first child of a process: the program strace started."""
    try:
        with open(f"/proc/{pid}/task/{pid}/children") as f:
            children = f.read().split()
    except OSError:
        return None
    return int(children[0]) if children else None


def run_window(strace, executable, program, scratch):
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "hosts"))
    from xwindow import VirtualDisplay, missing_tools  # noqa: E402
    missing = missing_tools()
    if missing:
        print(f"{program}: skipped, missing " + ", ".join(missing))
        return SKIPPED
    display = VirtualDisplay()
    log = os.path.join(scratch, "trace.log")
    try:
        env = dict(display.env, DRILLS_HOST="window")
        traced = subprocess.Popen(trace_command(strace, log) + [executable], env=env, cwd=scratch,
                                  stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            window = display.find_window(program)
            display.xdotool("windowfocus", "--sync", window)
            for part in re.split(r"(\{Enter\})", session_keys(program)):
                if part == "{Enter}":
                    display.xdotool("key", "Return")
                elif part:
                    display.xdotool("type", "--delay", "40", part)
                time.sleep(0.2)
            # The program ends on SIGTERM; strace ends with it.
            program_pid = child_of(traced.pid)
            if program_pid:
                os.kill(program_pid, signal.SIGTERM)
            traced.wait(timeout=10)
        finally:
            if traced.poll() is None:
                traced.kill()
                traced.wait()
    finally:
        display.close()

    def display_connection(call, arguments):
        # The X connection: a local socket connected to the display's own path.
        if call in ("socket", "socketpair"):
            return "AF_UNIX" in arguments or "AF_LOCAL" in arguments
        if call == "connect":
            return "AF_UNIX" in arguments and f'.X11-unix/X{display.name[1:]}"' in arguments
        # Sending on a connected socket names no address.
        return call in ("sendto", "sendmsg", "sendmmsg") and "sa_family=" not in arguments

    with open(log) as f:
        lines = f.read().splitlines()
    started = [line for line in lines if re.search(r"\bexecve\(", line)][1:]
    if started:
        # Not a finding by itself, but worth a look: what else the program runs.
        print(f"{program}: tried to start {len(started)} other program(s), e.g. {started[0][:160]}")
    found = findings(lines, allowed_write_paths=(r"/dev/null", r"/dev/dri/.*"), allowed_socket=display_connection)
    return report(program, log, found)


def main(argv):
    if len(argv) != 4 or argv[1] not in ("replay", "window", "terminal"):
        print(__doc__, file=sys.stderr)
        return 2
    mode, tool, program = argv[1:]
    strace = shutil.which("strace")
    if not strace or not strace_works(strace):
        print(f"{program}: skipped, strace cannot trace processes here")
        return SKIPPED
    tool = os.path.abspath(tool)
    with tempfile.TemporaryDirectory() as scratch:
        runner = {"replay": run_replay, "window": run_window, "terminal": run_terminal}[mode]
        result = runner(strace, tool, program, scratch)
        # Nothing may have appeared in the program's working directory either.
        left = [name for name in os.listdir(scratch) if name != "trace.log"]
        if left:
            print(f"{program}: files left in its working directory: {left}", file=sys.stderr)
            return 1
        return result


if __name__ == "__main__":
    sys.exit(main(sys.argv))
