#!/usr/bin/env python3
"""Under Xvfb, each drill's window has the class its desktop entry names in
StartupWMClass, so that docks and task bars put the running window with its
menu entry. The drills run from the build tree, where the executable has
the short name, so a class that merely followed the file name would fail.

usage: window_class_test.py APPLICATIONS_DIR PROGRAM_BINARY...
Exit 0 pass, 1 fail, 77 skipped (Xvfb, xdotool or xprop missing)."""
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "hosts"))
from xwindow import VirtualDisplay, close_window  # noqa: E402

SKIP = 77


def startup_class(entry):
    with open(entry, encoding="utf-8") as f:
        for line in f:
            if line.startswith("StartupWMClass="):
                return line.strip().split("=", 1)[1]
    return None


def window_class(display, window):
    """(instance, class) from the window's WM_CLASS property."""
    out = subprocess.run(["xprop", "-id", window, "WM_CLASS"], env=display.env, capture_output=True,
                         text=True).stdout
    return tuple(re.findall(r'"([^"]*)"', out)) or None


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    applications, binaries = sys.argv[1], sys.argv[2:]
    missing = [t for t in ("Xvfb", "xdotool", "xprop") if shutil.which(t) is None]
    if missing:
        print("skipped: missing", ", ".join(missing))
        return SKIP
    failures = []
    display = VirtualDisplay()
    try:
        env = dict(display.env)
        env.pop("SDL_VIDEO_X11_WMCLASS", None)
        env.pop("DRILLS_HOST", None)
        # As in the other window tests: the leak check at exit is the unit suites' business.
        env["ASAN_OPTIONS"] = (env.get("ASAN_OPTIONS", "") + ":detect_leaks=0").lstrip(":")
        for binary in binaries:
            name = os.path.basename(binary)
            wanted = startup_class(os.path.join(applications, f"mathdrills-{name}.desktop"))
            program = subprocess.Popen([binary], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.PIPE)
            try:
                window = display.find_window(name)
                got = window_class(display, window)
                if wanted is None:
                    failures.append(f"{name}: its desktop entry has no StartupWMClass")
                elif got != (wanted, wanted):
                    failures.append(f"{name}: WM_CLASS {got}, StartupWMClass {wanted}")
                close_window(display.name, window)
                program.wait(timeout=10)
            except (RuntimeError, subprocess.TimeoutExpired) as problem:
                failures.append(f"{name}: {problem}")
            finally:
                if program.poll() is None:
                    program.kill()
                    program.wait()
    finally:
        display.close()
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(binaries)} drills, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
