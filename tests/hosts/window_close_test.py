#!/usr/bin/env python3
"""Closing the window ends a program at once and cleanly, whatever it is
waiting for: a key at the menu, the end of a pause, a line of input, or (for
a graphics drill) an answer below a figure. Each case starts the program
under Xvfb, brings it to that wait with xdotool, closes the window as a
window manager's close button does, and wants exit status 0 within five
seconds with nothing on standard error.

usage: window_close_test.py EQUATIONS_BINARY [CIRCLES_BINARY]
Exit 0 pass, 1 fail, 77 skipped (tools missing)."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xwindow import VirtualDisplay, close_window, missing_tools  # noqa: E402

SKIP = 77

# (program, what it waits for when the window closes, keys to get there)
CASES = [
    ("equations", "a key at the menu", ""),
    ("equations", "the pause after the menu key", "1"),
    ("equations", "a line of input", "1"),
    ("circles", "an answer below a figure", "2"),
]
SETTLE = {"the pause after the menu key": 0.2}


def run(display, binary, program, waiting, keys):
    env = dict(display.env)
    env.pop("DRILLS_HOST", None)
    env["ASAN_OPTIONS"] = (env.get("ASAN_OPTIONS", "") + ":detect_leaks=0").lstrip(":")
    started = subprocess.Popen([binary], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE)
    try:
        window = display.find_window(program)
        display.xdotool("windowfocus", "--sync", window)
        if keys:
            display.xdotool("type", "--delay", "40", keys)
        # The pause case closes inside the one-second pause; the others once
        # the program has settled into its wait.
        time.sleep(SETTLE.get(waiting, 1.6))
        close_window(display.name, window)
        status = started.wait(timeout=5)
        _, errors = started.communicate()
        problems = []
        if status != 0:
            problems.append(f"exit status {status}")
        if errors.strip():
            problems.append("standard error: " + errors.decode(errors="replace").strip())
        return problems
    except subprocess.TimeoutExpired:
        return ["still running 5 s after the window closed"]
    except RuntimeError as error:
        return [str(error)]
    finally:
        if started.poll() is None:
            started.kill()
            started.communicate()


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    binaries = {"equations": sys.argv[1]}
    if len(sys.argv) == 3:
        binaries["circles"] = sys.argv[2]
    missing = missing_tools()
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIP
    display = VirtualDisplay()
    passed = failed = 0
    try:
        for program, waiting, keys in CASES:
            if program not in binaries:
                continue
            problems = run(display, binaries[program], program, waiting, keys)
            print(f"{program}, closed while waiting for {waiting}: " + ("; ".join(problems) or "ended cleanly"))
            if problems:
                failed += 1
            else:
                passed += 1
    finally:
        display.close()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
