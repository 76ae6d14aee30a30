#!/usr/bin/env python3
"""circles and triangles in a real sixel terminal: xterm started with
"-ti vt340" under Xvfb runs each through the terminal host; xdotool types
the keys, xwd reads the window. After the menu or title, a problem, a wrong
answer and a reveal, the picture (found as everything that is not the
terminal's own background) must be a whole multiple of 640 wide, 4:3 or
640x350 in shape, and equal what `replay --png` shows for the same keys,
sampled at the centre of each frame pixel's block. Sixel colours are given
in percent, so each channel may differ by the rounding of that (2 of 255).
Then the program ends by its own keys with exit status 0.

The clock is frozen by libfaketime at the replay tool's default start, so
both deal the same problems.

usage: terminal_sixel_test.py CIRCLES TRIANGLES REPLAY
Exit 0 pass, 1 fail, 77 skipped (xterm, Xvfb, xdotool, xwd or libfaketime missing)."""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time
from functools import partial

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging"))
from xwindow import VirtualDisplay, missing_tools, replay_picture, wait_for_match  # noqa: E402

SKIP = 77
FAKETIME_LIBRARY = next(iter(glob.glob("/usr/lib/*/faketime/libfaketime.so.1")), "")
BACKGROUND = 0x123456  # the terminal's background: no colour of the old screen
TOLERANCE = 2

# Per program: steps of (all keys so far as a key script, the xdotool actions
# this step adds), and the actions that end the program.
THREE_WRONG = "0{Enter}{wait 3}0{Enter}{wait 3}0{Enter}{wait 3}"
SCENARIOS = {
    "circles": {
        "steps": [
            ("", []),
            ("2", [("type", "2")]),
            ("215", [("type", "15")]),
            ("215{Backspace}{Backspace}0{Enter}{wait 3}",
             [("key", "BackSpace"), ("key", "BackSpace"), ("type", "0"), ("key", "Return")]),
            ("2" + THREE_WRONG, [("type", "0"), ("key", "Return"), ("type", "0"), ("key", "Return")]),
        ],
        "end": [("type", "n"), ("type", "4")],
    },
    "triangles": {
        "steps": [
            ("", []),
            (" ", [("key", "space")]),
            (" 0{Enter}{wait 2}", [("type", "0"), ("key", "Return")]),
            (" " + THREE_WRONG, [("type", "0"), ("key", "Return"), ("type", "0"), ("key", "Return")]),
        ],
        "end": [("type", "n")],
    },
}


def asan_options():
    given = os.environ.get("ASAN_OPTIONS", "")
    return (given + ":" if given else "") + "verify_asan_link_order=0:detect_leaks=0"




def close(a, b):
    return all(abs(((a >> s) & 0xFF) - ((b >> s) & 0xFF)) <= TOLERANCE for s in (0, 8, 16))


def mismatch(shot, frame):
    """None when the window shows `frame`, else what differs."""
    width, height, rows = shot
    # The picture is centred: walk out from the window's middle to its edges.
    left, top = width // 2, height // 2
    if rows[top][left] == BACKGROUND:
        return "no picture in the middle of the window"
    while left > 0 and rows[top][left - 1] != BACKGROUND:
        left -= 1
    while top > 0 and rows[top - 1][left] != BACKGROUND:
        top -= 1
    right, bottom = left, top
    while right < width and rows[top][right] != BACKGROUND:
        right += 1
    while bottom < height and rows[bottom][left] != BACKGROUND:
        bottom += 1
    pw, ph = right - left, bottom - top
    scale = pw // 640
    if scale < 1 or pw != 640 * scale or ph not in (480 * scale, 350 * scale):
        return f"picture {pw}x{ph} at {left},{top}: no whole scale of 640x480 or 640x350"
    for sy in range(350):
        # The picture rows that show frame row sy (each by its centre); their middle.
        shown = [y for y in range(ph) if (2 * y + 1) * 350 // (2 * ph) == sy]
        y = top + shown[len(shown) // 2]
        for sx in range(640):
            got, want = rows[y][left + scale * sx + scale // 2], frame[sy][sx]
            if not close(got, want):
                return f"frame pixel {sx},{sy}: {got:06x} instead of {want:06x} ({pw}x{ph} picture)"
    return None




def act(display, actions):
    for kind, what in actions:
        if kind == "type":
            display.xdotool("type", "--delay", "60", what)
        else:
            display.xdotool("key", what)


def run(display, binary, replay, program, workdir):
    failures = []
    status_file = os.path.join(workdir, f"{program}.status")
    title = f"sixel-{program}"
    command = (f"env -u COLORTERM DRILLS_HOST=terminal LD_PRELOAD={FAKETIME_LIBRARY} "
               f"FAKETIME='2024-01-01 12:00:00' FAKETIME_DONT_FAKE_MONOTONIC=1 ASAN_OPTIONS={asan_options()} "
               f"{binary}; echo $? > {status_file}; sleep 30")
    terminal = subprocess.Popen(
        ["xterm", "-ti", "vt340", "-geometry", "120x45", "-bg", f"#{BACKGROUND:06x}", "-fg", "#ffffff",
         "-title", title, "-e", "sh", "-c", command],
        env=display.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = display.find_window(title)
        display.xdotool("windowfocus", "--sync", window)
        for keys, actions in SCENARIOS[program]["steps"]:
            act(display, actions)
            _, _, frame = replay_picture(replay, program, keys, workdir)
            problem = wait_for_match(display, window, partial(mismatch, frame=frame))
            print(f"{program}, keys {keys!r}: " + ("same picture as replay" if problem is None else problem))
            if problem:
                failures.append(f"{program} {keys}")
        act(display, SCENARIOS[program]["end"])
        end = time.monotonic() + 10
        while not os.path.exists(status_file) and time.monotonic() < end:
            time.sleep(0.1)
        time.sleep(0.2)
        status = open(status_file).read().strip() if os.path.exists(status_file) else "none"
        print(f"{program}: ended by its own keys, exit status {status}")
        if status != "0":
            failures.append(f"{program}: exit status {status}")
    finally:
        terminal.kill()
        terminal.wait()
    return failures


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    circles, triangles, replay = sys.argv[1:]
    missing = missing_tools() + [t for t in ("xterm",) if shutil.which(t) is None] + \
        ([] if FAKETIME_LIBRARY else ["libfaketime"])
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIP
    display = VirtualDisplay(1600, 1200)
    failures = []
    checks = 0
    try:
        with tempfile.TemporaryDirectory() as workdir:
            for program, binary in (("circles", circles), ("triangles", triangles)):
                checks += len(SCENARIOS[program]["steps"]) + 1
                failures += run(display, binary, replay, program, workdir)
    finally:
        display.close()
    print(f"{checks - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
