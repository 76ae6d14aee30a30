#!/usr/bin/env python3
"""The window host for real: under Xvfb, start a program in its window, type
keys with xdotool, read the window's pixels and compare them with what the
replay tool renders for the same keys, scaled as the window scales it (4:3,
whole-number horizontal factor, nearest rows). Twice: straight into the
window's framebuffer (the way without a GPU), ended by closing the window,
and through SDL's renderer (the way with a GPU), ended by SIGTERM; either
must end the program at once with status 0 and nothing on standard error.

The clock is frozen with faketime at the replay tool's default start
(12:00:00.00), so both shuffle the same problems.

usage: window_test.py PROGRAM_BINARY REPLAY_BINARY
Exit 0 pass, 1 fail, 77 skipped (tools missing)."""
import glob
import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging"))
from pngio import read_png  # noqa: E402
from xwindow import VirtualDisplay, close_window, missing_tools  # noqa: E402

SKIP = 77


def asan_options():
    """A sanitizer build must accept libfaketime loaded ahead of it, and its
    leak check at exit is left out: with libfaketime loaded it makes glibc
    abort in a futex call. Leaks are the unit suites' business."""
    given = os.environ.get("ASAN_OPTIONS", "")
    return (given + ":" if given else "") + "verify_asan_link_order=0:detect_leaks=0"

FAKETIME_LIBRARY = next(iter(glob.glob("/usr/lib/*/faketime/libfaketime.so.1")), "libfaketime.so.1")

# Steps: all keys so far as the replay tool's key script, and the keys this
# step adds for xdotool. Every step ends where the program waits for a key.
STEPS = [
    ("", []),
    ("1{wait 2}", [("type", "1")]),
    ("1{wait 2}+3xy{Backspace}", [("type", "+3xy"), ("key", "BackSpace")]),
    ("1{wait 2}+3xy{Backspace}{Home}{Insert}", [("key", "Home"), ("key", "Insert")]),
    # Caps Lock pressed: the program's Caps Lock goes off, so the next letter
    # is small, although the desktop now gives a capital.
    ("1{wait 2}+3xy{Backspace}{Home}{Insert}{CapsLock}x", [("key", "Caps_Lock"), ("key", "x")]),
]


def source_row(y, picture_height, source_height):
    return (2 * y + 1) * source_height // (2 * picture_height)


def expected_picture(replay, program, keys, workdir):
    png = os.path.join(workdir, "expected.png")
    subprocess.run([replay, program, "--keys", keys, "--png", png], check=True)
    width, height, channels, rows = read_png(png)
    return width, height, [[(r[i] << 16) | (r[i + 1] << 8) | r[i + 2] for i in range(0, width * channels, channels)]
                           for r in rows]


def mismatch(shot, expected):
    """None when the window shows the expected frame, else what differs."""
    width, height, rows = shot
    ew, eh, erows = expected
    # The picture is 4:3 at a whole multiple of 640x480, centred.
    k = min(width // 640, height // 480)
    if k < 1:
        return f"window {width}x{height} is smaller than 640x480"
    pw, ph = 640 * k, 480 * k
    left, top = (width - pw) // 2, (height - ph) // 2
    for y in range(ph):
        sy = source_row(y, ph, eh)
        got = rows[top + y][left:left + pw]
        want = [erows[sy][x // k] for x in range(pw)]
        if got != want:
            x = next(i for i in range(pw) if got[i] != want[i])
            return f"row {y} (source row {sy}) differs first at x {x}: {got[x]:06x} instead of {want[x]:06x}"
    if any(p != 0 for p in rows[0][:left]) or any(p != 0 for p in rows[0][left + pw:]):
        return "the bars beside the picture are not black"
    return None


def wait_for_match(display, window, expected, timeout=10.0):
    end = time.monotonic() + timeout
    problem = "no screenshot taken"
    while time.monotonic() < end:
        # Poll: the program draws in its own time, and a blinking cursor may
        # be in its dark phase.
        problem = mismatch(display.window_pixels(window), expected)
        if problem is None:
            return None
        time.sleep(0.03)
    return problem


def run(display, binary, replay, program, workdir, renderer, ending):
    """One session: the steps, then the program ended by `ending` (close
    the window, or SIGTERM). Returns the failures."""
    failures = []
    # libfaketime preloaded into the program itself (its wrapper command
    # would stand between the test and the program's signals).
    env = dict(display.env, LD_PRELOAD=FAKETIME_LIBRARY, FAKETIME="2024-01-01 12:00:00",
               FAKETIME_DONT_FAKE_MONOTONIC="1", ASAN_OPTIONS=asan_options())
    env.pop("DRILLS_HOST", None)
    env.pop("SDL_RENDER_DRIVER", None)
    if renderer:
        env["SDL_RENDER_DRIVER"] = "software"  # through SDL's renderer, as with a GPU
    way = "renderer" if renderer else "framebuffer"
    started = subprocess.Popen([binary], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE)
    try:
        window = display.find_window(program)
        display.xdotool("windowfocus", "--sync", window)
        for keys, actions in STEPS:
            for kind, what in actions:
                if kind == "type":
                    display.xdotool("type", "--delay", "40", what)
                else:
                    display.xdotool("key", what)
            problem = wait_for_match(display, window, expected_picture(replay, program, keys, workdir))
            print(f"{way}, keys {keys!r}: " + ("same picture as replay" if problem is None else problem))
            if problem:
                failures.append(keys)

        if ending == "close":
            close_window(display.name, window)
        else:
            started.send_signal(signal.SIGTERM)
        try:
            status = started.wait(timeout=5)
            print(f"{way}, after {ending}: exit status {status}")
            if status != 0:
                failures.append(f"{ending}: exit status {status}")
        except subprocess.TimeoutExpired:
            print(f"{way}, after {ending}: still running")
            failures.append(f"{ending}: still running")
    finally:
        if started.poll() is None:
            started.kill()
        _, errors = started.communicate()
        if errors.strip():
            print("program's standard error:\n" + errors.decode(errors="replace"))
            failures.append("messages on standard error")
    return failures


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    binary, replay = sys.argv[1], sys.argv[2]
    program = os.path.basename(binary)
    missing = missing_tools() + ([] if os.path.exists(FAKETIME_LIBRARY) else ["libfaketime"])
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIP

    display = VirtualDisplay()
    failures = []
    try:
        with tempfile.TemporaryDirectory() as workdir:
            failures += run(display, binary, replay, program, workdir, renderer=False, ending="close")
            failures += run(display, binary, replay, program, workdir, renderer=True, ending="SIGTERM")
    finally:
        display.close()
    checks = 2 * (len(STEPS) + 1)
    print(f"{checks - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
