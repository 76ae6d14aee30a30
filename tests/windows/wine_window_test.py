#!/usr/bin/env python3
"""The Windows programs in their windows, under Wine and Xvfb: each session
starts a drill, types keys with xdotool, and compares the window's picture,
sampled at the centre of every block the window scales one screen pixel to,
with what the replay tool (built for this machine) renders for the same
keys. The sessions end the three ways a drill ends: by its own key (4 at the equations menu),
by closing the window, and, with no window to be had, with a message that
the drill needs one. A drill that ran must end with status 0 and nothing on
standard error.

The title bar's icon (the window's _NET_WM_ICON, as Wine hands it on) is
the 32-pixel picture of the program's icon resource.

The clock is frozen with faketime at the replay tool's default start
(12:00:00.00), so both shuffle the same problems; Wine's server is started
beforehand without it. The test has a Wine prefix of its own: Wine's
desktop belongs to the first program that starts in a prefix, and in the
other tests' prefix that is one without a display.

usage: wine_window_test.py WINE_RUN WINE_PREFIX EQUATIONS_EXE CIRCLES_EXE NATIVE_REPLAY EQUATIONS_ICON_32.png
Exit 0 pass, 1 fail, 77 skipped (tools missing)."""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time
from functools import partial

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "hosts"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "packaging"))
from pngio import read_png  # noqa: E402
from xwindow import VirtualDisplay, close_window, missing_tools, replay_picture, wait_for_match  # noqa: E402

SKIP = 77
FAKETIME_LIBRARY = next(iter(glob.glob("/usr/lib/*/faketime/libfaketime.so.1")), "")

# (program, renderer, steps, ending): each step is the keys so far as the
# replay tool's script, and the keys it adds for xdotool; every step ends
# where the program waits for a key. The renderer is SDL_RENDER_DRIVER
# (None: the program's own choice, Direct3D).
SESSIONS = [
    ("equations", None, [
        ("", []),
        ("1{wait 2}", [("type", "1")]),
        ("1{wait 2}+3xy{Backspace}", [("type", "+3xy"), ("key", "BackSpace")]),
    ], "close"),
    ("equations", "software", [("", [])], "key 4"),
    ("circles", None, [
        ("", []),
        ("2", [("type", "2")]),
    ], "close"),
]


class Wine:
    def __init__(self, wine_run, prefix):
        self.wine_run = wine_run
        self.env = dict(os.environ, DRILLS_WINE_PREFIX=prefix, WINEPREFIX=prefix, WINEDEBUG="-all")

    def start_server(self):
        """The prefix made if need be, and a server that outlives each
        program by a while, started without faketime."""
        subprocess.run([self.wine_run, "--version"], env=self.env, check=True, stdout=subprocess.DEVNULL)
        subprocess.run(["wineserver", "-p10"], env=self.env, stderr=subprocess.DEVNULL)




def mismatch(shot, expected):
    """None when the window shows the expected picture at the centre of each
    screen pixel's block (4:3, a whole multiple of 640x480, centred), else
    what differs."""
    width, height, rows = shot
    ew, eh, erows = expected
    k = min(width // 640, height // 480)
    if k < 1:
        return f"window {width}x{height} is smaller than 640x480"
    pw, ph = 640 * k, 480 * k
    left, top = (width - pw) // 2, (height - ph) // 2
    for sy in range(eh):
        y = top + (2 * sy + 1) * ph // (2 * eh)
        for sx in range(ew):
            got, want = rows[y][left + sx * k + k // 2], erows[sy][sx]
            if got != want:
                return f"screen pixel ({sx}, {sy}) is {got:06x} instead of {want:06x}"
    return None




def window_icons(display, window):
    """{(width, height): ARGB pixels} of the window's _NET_WM_ICON."""
    out = subprocess.run(["xprop", "-id", window, "-notype", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"],
                         env=display.env, capture_output=True, text=True).stdout
    _, _, values = out.partition("=")
    numbers = [int(v) for v in values.replace(",", " ").split()]
    icons = {}
    while len(numbers) >= 2:
        width, height = numbers[0], numbers[1]
        icons[(width, height)] = numbers[2:2 + width * height]
        numbers = numbers[2 + width * height:]
    return icons


def icon_problem(display, window, png):
    width, height, channels, rows = read_png(png)
    want = [(r[x * 4 + 3] << 24) | (r[x * 4] << 16) | (r[x * 4 + 1] << 8) | r[x * 4 + 2]
            for r in rows for x in range(width)]
    got = window_icons(display, window).get((width, height))
    if got is None:
        return f"the title bar has no {width}x{height} icon"
    return None if got == want else f"the title bar's {width}x{height} icon is not the program's"


def program_env(display, wine, renderer):
    env = dict(display.env, **{k: v for k, v in wine.env.items() if "WINE" in k})
    env.update(LD_PRELOAD=FAKETIME_LIBRARY, FAKETIME="2024-01-01 12:00:00", FAKETIME_DONT_FAKE_MONOTONIC="1",
               NO_FAKE_STAT="1")
    env.pop("SDL_RENDER_DRIVER", None)
    if renderer:
        env["SDL_RENDER_DRIVER"] = renderer
    return env


def run_session(display, wine, exes, icons, workdir, program, renderer, steps, ending):
    failures = []
    label = f"{program} ({renderer or 'its own renderer'})"
    exe, replay = exes[program], exes["replay"]
    wine.start_server()
    started = time.monotonic()
    child = subprocess.Popen([wine.wine_run, exe], env=program_env(display, wine, renderer),
                             stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        window = display.find_window(program, timeout=30)
        print(f"{label}: window after {time.monotonic() - started:.2f} s")
        display.xdotool("windowfocus", "--sync", window)
        if program in icons:
            problem = icon_problem(display, window, icons[program])
            print(f"{label}: " + (problem or "the title bar shows the program's icon"))
            if problem:
                failures.append(f"{label}: {problem}")
        for keys, actions in steps:
            for kind, what in actions:
                if kind == "type":
                    display.xdotool("type", "--delay", "60", what)
                else:
                    display.xdotool("key", what)
            expected = replay_picture(replay, program, keys, workdir)
            problem = wait_for_match(display, window, partial(mismatch, expected=expected), timeout=20.0)
            print(f"{label}, keys {keys!r}: " + ("same picture as replay" if problem is None else problem))
            if problem:
                failures.append(f"{label}, keys {keys!r}")
        if ending == "close":
            close_window(display.name, window)
        else:
            display.xdotool("type", ending.split()[1])
        try:
            status = child.wait(timeout=10)
            print(f"{label}, after {ending}: exit status {status}")
            if status != 0:
                failures.append(f"{label}, {ending}: exit status {status}")
        except subprocess.TimeoutExpired:
            print(f"{label}, after {ending}: still running")
            failures.append(f"{label}, {ending}: still running")
    except RuntimeError as error:
        print(f"{label}: {error}")
        failures.append(f"{label}: {error}")
    finally:
        if child.poll() is None:
            child.kill()
        _, errors = child.communicate()
        if errors.strip():
            print(f"{label}, standard error:\n" + errors.decode(errors="replace"))
            failures.append(f"{label}: messages on standard error")
    return failures


def run_without_window(display, wine, exes):
    """No video driver to be had: the drill says it needs a window."""
    env = program_env(display, wine, None)
    env["SDL_VIDEODRIVER"] = "none"
    done = subprocess.run([wine.wine_run, exes["equations"]], env=env, stdin=subprocess.DEVNULL,
                          capture_output=True, timeout=30)
    message = done.stderr.decode(errors="replace").strip()
    print(f"equations with no window: exit status {done.returncode}, {message!r}")
    if done.returncode != 1 or "equations needs a window, and none could be opened" not in message:
        return ["equations with no window: not the message that it needs one"]
    return []


def main():
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    wine_run, prefix = sys.argv[1:3]
    exes = dict(zip(("equations", "circles", "replay"), sys.argv[3:6]))
    icons = {"equations": sys.argv[6]}
    missing = missing_tools() + [t for t in ("wineserver", "xprop") if shutil.which(t) is None]
    missing += [] if FAKETIME_LIBRARY else ["libfaketime"]
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIP
    wine = Wine(wine_run, prefix)
    display = VirtualDisplay()
    failures = []
    try:
        with tempfile.TemporaryDirectory() as workdir:
            for program, renderer, steps, ending in SESSIONS:
                failures += run_session(display, wine, exes, icons, workdir, program, renderer, steps, ending)
            failures += run_without_window(display, wine, exes)
    finally:
        display.close()
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
