#!/usr/bin/env python3
"""The terminal host for real: under tmux, start a text-screen program in the
terminal, type keys with send-keys, read the pane with capture-pane and
compare it with what the replay tool shows for the same keys. After the
program ends (by its own end, by Ctrl+C, and by every signal whose default
action ends a process: SIGTERM, SIGHUP, SIGINT, a crash signal, SIGUSR1 and
the rest) the terminal must be back in its normal modes: the same `stty -a`
as before, and tmux's view of the pane (alternate screen, cursor, autowrap,
keypad modes) as before, and the exit status that of the signal. The same
holds while the program is stopped by SIGTSTP; SIGCONT brings its modes and
its whole screen back. A terminal smaller than the screen shows a message
and the program waits for a resize.

The clock is frozen by libfaketime at the replay tool's default start, so
both shuffle the same problems.

usage: terminal_test.py PROGRAM_BINARY REPLAY_BINARY
Exit 0 pass, 1 fail, 77 skipped (tmux missing)."""
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77


def asan_options():
    """A sanitizer build must accept libfaketime loaded ahead of it, and its
    leak check at exit is left out: with libfaketime loaded it makes glibc
    abort in a futex call. Leaks are the unit suites' business."""
    given = os.environ.get("ASAN_OPTIONS", "")
    return (given + ":" if given else "") + "verify_asan_link_order=0:detect_leaks=0"

FAKETIME_LIBRARY = next(iter(glob.glob("/usr/lib/*/faketime/libfaketime.so.1")), "")
PANE_FLAGS = ("#{alternate_on} #{cursor_flag} #{wrap_flag} #{insert_flag} #{keypad_cursor_flag} #{keypad_flag} "
              "#{origin_flag} #{mouse_any_flag}")

# Per program: steps of (all keys so far as a key script, the send-keys
# arguments this step adds, whether the program is then in a line input and
# so shows its cursor), and the keys that end the program itself.
SCENARIOS = {
    "algebra": {
        "steps": [
            ("", [], False),
            (" ", [["Space"]], True),
            (" +6xy", [["-l", "+6xy"]], True),
            (" +6xy{Enter}{wait 3}", [["Enter"]], False),
        ],
        "end": [["n"]],
    },
    "equations": {
        "steps": [
            ("", [], False),
            ("1{wait 2}", [["1"]], True),
            ("1{wait 2}+3xy{Backspace}{Left}", [["-l", "+3xy"], ["BSpace"], ["Left"]], True),
            ("1{wait 2}+3xy{Backspace}{Left}{Home}{Insert}", [["Home"], ["Insert"]], True),
        ],
        "end": [["C-c"]],
    },
}


class Tmux:
    def __init__(self, workdir):
        self.socket = os.path.join(workdir, "tmux.socket")
        # A session that outlives the test's sessions keeps the server up
        # between them.
        self.run("new-session", "-d", "-s", "hold", "sh", "-c", "read stay")

    def run(self, *args, check=True):
        result = subprocess.run(["tmux", "-S", self.socket, "-f", "/dev/null", *args], capture_output=True,
                                text=True)
        if check and result.returncode != 0:
            raise RuntimeError(f"tmux {' '.join(args)}: {result.stderr.strip()}")
        return result.stdout

    def pane_text(self):
        return [line.rstrip() for line in self.run("capture-pane", "-p", "-t", "t").split("\n")]

    def flags(self):
        return self.run("display-message", "-p", "-t", "t", PANE_FLAGS).strip()

    def stty(self):
        """The pane's terminal modes, read from outside while its programs
        cannot run stty themselves."""
        tty = self.run("display-message", "-p", "-t", "t", "#{pane_tty}").strip()
        return subprocess.run(["stty", "-F", tty, "-a"], capture_output=True, text=True, check=True).stdout

    def kill(self):
        self.run("kill-server", check=False)


def wait_until(condition, timeout=10.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.03)
    return False


def replay_text(replay, program, keys):
    out = subprocess.run([replay, program, "--keys", keys, "--text", "-"], capture_output=True, text=True,
                         check=True).stdout
    return [line.rstrip() for line in out.split("\n")]


def replay_cursor(replay, program, keys):
    out = subprocess.run([replay, program, "--keys", keys, "--state", "-"], capture_output=True, text=True,
                         check=True).stdout
    for line in out.split("\n"):
        if line.startswith("cursor "):
            row, column = line.split()[1:3]
            return int(row), int(column)
    raise RuntimeError("replay --state gave no cursor")


def same_screen(pane, expected):
    rows = len([line for line in expected if line is not None]) - 1  # the text ends with a newline
    return pane[:rows] == expected[:rows]


class Session:
    """One pane running: stty -a; wait for Enter; the program; stty -a.

    With `job_control` the shell runs the program as a job, as an interactive
    shell does (a process group that is not orphaned, so SIGTSTP stops it):
    each time the program stops, the shell records `stty -a` in "stopped",
    adds a line to "stops", and continues it with fg after an Enter."""

    def __init__(self, tmux, workdir, binary, width=80, height=25, job_control=False):
        self.tmux, self.workdir = tmux, workdir
        for name in ("before", "after", "status", "stopped", "stops"):
            path = os.path.join(workdir, name)
            if os.path.exists(path):
                os.remove(path)
        env = f"env -u DISPLAY -u WAYLAND_DISPLAY -u DRILLS_HOST LD_PRELOAD={FAKETIME_LIBRARY} " \
              f"FAKETIME='2024-01-01 12:00:00' FAKETIME_DONT_FAKE_MONOTONIC=1 ASAN_OPTIONS={asan_options()}"
        run = f"{env} {binary}"
        if job_control:
            run = (f"{run}; s=$?; while [ $s -eq {128 + signal.SIGTSTP} ]; do stty -a > {workdir}/stopped; "
                   f"echo >> {workdir}/stops; read resume; fg > /dev/null; s=$?; done; (exit $s)")
        script = (("set -m; " if job_control else "") +
                  f"stty -a > {workdir}/before; read go; {run}; echo $? > {workdir}/status; "
                  f"stty -a > {workdir}/after; echo finished; read stay")
        tmux.run("new-session", "-d", "-s", "t", "-x", str(width), "-y", str(height), "sh", "-c", script)
        wait_until(lambda: os.path.exists(os.path.join(workdir, "before")))
        self.flags_before = tmux.flags()
        self.shell_pid = int(tmux.run("display-message", "-p", "-t", "t", "#{pane_pid}").strip())
        tmux.run("send-keys", "-t", "t", "Enter")

    def stops(self):
        try:
            with open(os.path.join(self.workdir, "stops")) as f:
                return len(f.read().split("\n")) - 1
        except OSError:
            return 0

    def program_pid(self):
        try:
            with open(f"/proc/{self.shell_pid}/task/{self.shell_pid}/children") as f:
                children = f.read().split()
            return int(children[0]) if children else None
        except OSError:
            return None

    def ended(self):
        return os.path.exists(os.path.join(self.workdir, "after"))

    def check_restored(self, what, want_status):
        problems = []
        if not wait_until(self.ended, 5):
            return [f"{what}: the program did not end"]
        wait_until(lambda: "finished" in "\n".join(self.tmux.pane_text()), 5)
        with open(os.path.join(self.workdir, "status")) as f:
            status = f.read().strip()
        if status != want_status:
            problems.append(f"{what}: exit status {status}, expected {want_status}")
        with open(os.path.join(self.workdir, "before")) as f, open(os.path.join(self.workdir, "after")) as g:
            if f.read() != g.read():
                problems.append(f"{what}: stty -a differs after the program")
        flags = self.tmux.flags()
        if flags != self.flags_before:
            problems.append(f"{what}: pane modes {flags!r}, before {self.flags_before!r}")
        return problems

    def close(self):
        self.tmux.run("kill-session", "-t", "t", check=False)


def run_scenario(tmux, workdir, binary, replay, program, scenario):
    failures = []
    session = Session(tmux, workdir, binary)
    try:
        for keys, sends, in_line_input in scenario["steps"]:
            for send in sends:
                tmux.run("send-keys", "-t", "t", *send)
            expected = replay_text(replay, program, keys)
            if wait_until(lambda: same_screen(tmux.pane_text(), expected)):
                print(f"keys {keys!r}: same text as replay")
                # The cursor: shown where the console has it during line
                # input, hidden otherwise.
                row, column = replay_cursor(replay, program, keys)
                want = f"1 {column - 1} {row - 1}" if in_line_input else "0"
                cursor = lambda: tmux.run("display-message", "-p", "-t", "t",  # noqa: E731
                                          "#{cursor_flag} #{cursor_x} #{cursor_y}").strip()
                if not wait_until(lambda: (cursor() if in_line_input else cursor().split()[0]) == want, 2):
                    print(f"keys {keys!r}: cursor (shown, x, y) {cursor()!r}, expected {want!r}")
                    failures.append(keys + " cursor")
            else:
                print(f"keys {keys!r}: the pane shows\n" + "\n".join(tmux.pane_text()) + "\ninstead of\n" +
                      "\n".join(expected))
                failures.append(keys)
        for send in scenario["end"]:
            tmux.run("send-keys", "-t", "t", *send)
        problems = session.check_restored("end by its own keys", "0")
        print("\n".join(problems) or "end by its own keys: terminal restored")
        failures += problems
    finally:
        session.close()
    return failures


# Every signal that ends a process by default and that a program can catch.
ENDING_SIGNALS = ("TERM", "HUP", "INT", "SEGV", "USR1", "USR2", "ALRM", "PIPE", "XCPU", "XFSZ", "VTALRM",
                  "PROF")


def run_signals(tmux, workdir, binary, replay, program):
    failures = []
    first_screen = replay_text(replay, program, "")
    for signal_name in ENDING_SIGNALS:
        number = getattr(signal, "SIG" + signal_name)
        session = Session(tmux, workdir, binary)
        try:
            if not wait_until(lambda: same_screen(tmux.pane_text(), first_screen)):
                failures.append(f"SIG{signal_name}: first screen not shown")
                continue
            os.kill(session.program_pid(), number)
            problems = session.check_restored(f"SIG{signal_name}", str(128 + number))
            print("\n".join(problems) or f"SIG{signal_name}: terminal restored")
            failures += problems
        finally:
            session.close()
    return failures


def run_stop_and_continue(tmux, workdir, binary, replay, program):
    problems = stop_and_continue(tmux, workdir, binary, replay, program)
    print("\n".join(problems) or "SIGTSTP: terminal restored while stopped; SIGCONT: modes and screen back")
    return problems


def stop_and_continue(tmux, workdir, binary, replay, program):
    """SIGTSTP from outside (kill -TSTP, not the Ctrl+Z key, which is the
    program's): while stopped, the terminal is as before the program; after
    fg (SIGCONT), the program's modes and its whole screen are back (the
    alternate screen comes back empty, so nothing shows unless all of it is
    drawn again). Twice, then SIGTERM still ends it cleanly."""
    first_screen = replay_text(replay, program, "")
    session = Session(tmux, workdir, binary, job_control=True)
    try:
        if not wait_until(lambda: same_screen(tmux.pane_text(), first_screen)):
            return ["SIGTSTP: first screen not shown"]
        running_stty, running_flags = tmux.stty(), tmux.flags()
        with open(os.path.join(workdir, "before")) as f:
            before_stty = f.read()
        pid = session.program_pid()
        problems = []
        for round_number in (1, 2):
            os.kill(pid, signal.SIGTSTP)
            if not wait_until(lambda: session.stops() == round_number, 5):
                return problems + [f"SIGTSTP {round_number}: the program did not stop"]
            with open(os.path.join(workdir, "stopped")) as f:
                if f.read() != before_stty:
                    problems.append(f"SIGTSTP {round_number}: stty -a while stopped differs from before")
            if tmux.flags() != session.flags_before:
                problems.append(f"SIGTSTP {round_number}: pane modes while stopped {tmux.flags()!r}, "
                                f"before {session.flags_before!r}")
            tmux.run("send-keys", "-t", "t", "Enter")
            if not wait_until(lambda: same_screen(tmux.pane_text(), first_screen)):
                problems.append(f"SIGCONT {round_number}: the screen was not drawn again")
            if not wait_until(lambda: tmux.stty() == running_stty and tmux.flags() == running_flags, 2):
                problems.append(f"SIGCONT {round_number}: terminal modes not back to the program's")
        os.kill(pid, signal.SIGTERM)
        return problems + session.check_restored("SIGTERM after SIGCONT", str(128 + signal.SIGTERM))
    finally:
        session.close()


def run_small_terminal(tmux, workdir, binary, replay, program):
    session = Session(tmux, workdir, binary, width=70, height=20)
    try:
        if not wait_until(lambda: "at least 80 x 25" in "\n".join(tmux.pane_text())):
            return ["small terminal: no message naming the size needed"]
        tmux.run("resize-window", "-t", "t", "-x", "80", "-y", "25")
        first_screen = replay_text(replay, program, "")
        if not wait_until(lambda: same_screen(tmux.pane_text(), first_screen)):
            return ["small terminal: the screen did not come after the resize"]
        print("small terminal: message, then the screen after the resize")
        return []
    finally:
        session.close()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    binary, replay = sys.argv[1], sys.argv[2]
    program = os.path.basename(binary)
    missing = [t for t in ("tmux",) if shutil.which(t) is None] + ([] if FAKETIME_LIBRARY else ["libfaketime"])
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIP
    if program not in SCENARIOS:
        print(f"no scenario for {program}")
        return 1
    with tempfile.TemporaryDirectory() as workdir:
        tmux = Tmux(workdir)
        try:
            failures = run_scenario(tmux, workdir, binary, replay, program, SCENARIOS[program])
            failures += run_signals(tmux, workdir, binary, replay, program)
            failures += run_stop_and_continue(tmux, workdir, binary, replay, program)
            failures += run_small_terminal(tmux, workdir, binary, replay, program)
        finally:
            tmux.kill()
    checks = 2 * len(SCENARIOS[program]["steps"]) + 1 + len(ENDING_SIGNALS) + 1 + 1
    print(f"{checks - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
