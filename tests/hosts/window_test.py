#!/usr/bin/env python3
"""The window host for real: under Xvfb, start a program in its window, type
keys with xdotool, read the window's pixels and compare them with what the
replay tool renders for the same keys: the picture in the largest 4:3
rectangle of the window, black around it, and every source pixel's colour
at the centre of its block; the title ends in " — CAPS" while the program's
Caps Lock is on. Then the same picture in the window resized to 1600x1000
and 1366x768. Twice: straight into the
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
from functools import partial

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging"))
from xwindow import VirtualDisplay, close_window, missing_tools, replay_picture, wait_for_match  # noqa: E402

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


# Window sizes after the steps: a wide window and a common laptop's screen.
RESIZED = [(1600, 1000), (1366, 768)]


def picture_rect(width, height):
    """Where the window puts the picture by default (the fit rule)."""
    if width * 3 <= height * 4:
        w, h = width, width * 3 // 4
    else:
        w, h = height * 4 // 3, height
    return (width - w) // 2, (height - h) // 2, w, h


def centre_output(n, output_size, source_size):
    """The output pixel that holds the centre of source pixel n."""
    return (2 * n + 1) * output_size // (2 * source_size)




def non_black_box(width, height, rows):
    """(left, top, right, bottom) of the non-black pixels, or None."""
    ys = [y for y in range(height) if any(rows[y])]
    if not ys:
        return None
    xs = [x for x in range(width) if any(rows[y][x] for y in ys)]
    return xs[0], ys[0], xs[-1], ys[-1]


def mismatch(shot, expected):
    """None when the window shows the expected frame, else what differs: the
    picture in its 4:3 rectangle, nothing but black outside it (the
    non-black bounding box where the frame's own maps to, within a pixel),
    and every source pixel's colour at its block's centre."""
    width, height, rows = shot
    ew, eh, erows = expected
    left, top, pw, ph = picture_rect(width, height)
    want_box = non_black_box(ew, eh, erows)
    got_box = non_black_box(width, height, rows)
    if want_box:
        sl, st, sr, sb = want_box
        mapped = (left + sl * pw // ew, top + st * ph // eh, left + -(-(sr + 1) * pw // ew) - 1,
                  top + -(-(sb + 1) * ph // eh) - 1)
        if got_box is None or any(abs(g - m) > 1 for g, m in zip(got_box, mapped)):
            return f"window {width}x{height}: non-black box {got_box}, expected {mapped} within a pixel"
    for sy in range(eh):
        y = top + centre_output(sy, ph, eh)
        for sx in range(ew):
            x = left + centre_output(sx, pw, ew)
            if rows[y][x] != erows[sy][sx]:
                return (f"window {width}x{height}: source pixel {sx},{sy} shows {rows[y][x]:06x} at {x},{y} "
                        f"instead of {erows[sy][sx]:06x}")
    return None




def wait_for_title(display, window, title, timeout=5.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if display.window_title(window) == title:
            return True
        time.sleep(0.02)
    return False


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
            expected = replay_picture(replay, program, keys, workdir)
            problem = wait_for_match(display, window, partial(mismatch, expected=expected))
            print(f"{way}, keys {keys!r}: " + ("same picture as replay" if problem is None else problem))
            if problem:
                failures.append(keys)
            # The program switches Caps Lock on at start; the student's
            # press in the last step switches it off.
            title = program if "{CapsLock}" in keys else program + " — CAPS"
            shown = wait_for_title(display, window, title)
            print(f"{way}, keys {keys!r}: title " + (repr(title) if shown else f"not {title!r}"))
            if not shown:
                failures.append(f"title after {keys!r}")

        last_keys = STEPS[-1][0]
        # At the screen's corner, so that all of the window is on the screen.
        display.xdotool("windowmove", "--sync", window, "0", "0")
        for size in RESIZED:
            display.xdotool("windowsize", "--sync", window, *map(str, size))
            problem = wait_for_match(
                display, window, partial(mismatch, expected=replay_picture(replay, program, last_keys, workdir)))
            print(f"{way}, resized to {size[0]}x{size[1]}: " + ("same picture as replay" if problem is None else problem))
            if problem:
                failures.append(f"resized to {size}")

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
    checks = 2 * (2 * len(STEPS) + len(RESIZED) + 1)
    print(f"{checks - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
