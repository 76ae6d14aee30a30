#!/usr/bin/env python3
"""The window module: the programs do not link the window's libraries, and
load the module from the library folder beside their own folder, in the
build tree and once installed. A missing or broken module gives a clear
message; with a terminal there, the program then runs in the terminal.

usage: window_module_test.py BUILD_DIR PROGRAM...
Exit 0 pass, 1 fail."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

# Libraries of the window, the display servers and the sound systems.
WINDOW_LIBRARIES = ("SDL", "X11", "Xext", "xcb", "wayland", "pulse", "asound", "sndio", "jack", "dbus", "GL", "EGL",
                    "decor", "xkbcommon")
NO_DISPLAY = ":9723"  # a display no server answers for


# SDL's system libraries (D-Bus among them) keep allocations until the process
# ends, which a sanitizer build's leak check would report as the program's own;
# this test is about which libraries load, so the leak check is off for its runs.
os.environ["ASAN_OPTIONS"] = (os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0").lstrip(":")


def needed_libraries(binary):
    out = subprocess.run(["readelf", "-d", binary], capture_output=True, text=True, check=True).stdout
    return [line.split("[", 1)[1].rstrip("]") for line in out.splitlines() if "(NEEDED)" in line]


def window_attempt(binary):
    """Standard error of the program asked for a window where none can open."""
    env = dict(os.environ, DRILLS_HOST="window", DISPLAY=NO_DISPLAY)
    env.pop("WAYLAND_DISPLAY", None)
    result = subprocess.run([binary], env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=20)
    return result.returncode, result.stderr


def fallback_to_terminal(binary, workdir):
    """Runs `binary` with a display named in a tmux pane; returns (pane text,
    standard error) once the program's first screen is there."""
    if shutil.which("tmux") is None:
        return None
    socket = os.path.join(workdir, "tmux.socket")
    errors = os.path.join(workdir, "errors.txt")

    def tmux(*args):
        return subprocess.run(["tmux", "-S", socket, "-f", "/dev/null", *args], capture_output=True, text=True).stdout

    command = f"env -u DRILLS_HOST DISPLAY={NO_DISPLAY} '{binary}' 2>'{errors}'; sleep 30"
    tmux("new-session", "-d", "-x", "80", "-y", "25", "sh", "-c", command)
    try:
        end = time.monotonic() + 10
        pane = ""
        while time.monotonic() < end:
            pane = tmux("capture-pane", "-p")
            if pane.strip():
                break
            time.sleep(0.05)
        time.sleep(0.2)
        with open(errors) as f:
            return tmux("capture-pane", "-p"), f.read()
    finally:
        tmux("kill-server")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    build, programs = sys.argv[1], sys.argv[2:]
    failures = []

    def check(ok, what):
        print(("ok: " if ok else "FAIL: ") + what)
        if not ok:
            failures.append(what)

    for program in programs:
        binary = os.path.join(build, program, program)
        linked = [lib for lib in needed_libraries(binary) if any(name in lib for name in WINDOW_LIBRARIES)]
        check(not linked, f"{program} needs no window library directly ({', '.join(linked) or 'none'})")
        status, errors = window_attempt(binary)
        check(status == 1 and "cannot open a window on display " + NO_DISPLAY in errors and "module" not in errors,
              f"{program} in the build tree loads its window module: {errors.strip()!r}")

    with tempfile.TemporaryDirectory() as workdir:
        prefix = os.path.join(workdir, "installed")
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        modules = [os.path.join(d, f) for d, _, files in os.walk(prefix) for f in files if f == "mathdrills-window.so"]
        check(len(modules) == 1 and "/bin/" not in modules[0], f"one window module installed: {modules}")
        for program in programs:
            status, errors = window_attempt(os.path.join(prefix, "bin", "mathdrills-" + program))
            check(status == 1 and "cannot open a window on display" in errors and "module" not in errors,
                  f"installed {program} loads the installed module: {errors.strip()!r}")

        # A program without its module beside it, then with a broken one.
        alone = os.path.join(workdir, "alone")
        os.makedirs(os.path.join(alone, "bin"))
        binary = os.path.join(alone, "bin", programs[0])
        shutil.copy(os.path.join(build, programs[0], programs[0]), binary)
        status, errors = window_attempt(binary)
        check(status == 1 and "the window module cannot be loaded" in errors and "mathdrills-window.so" in errors,
              f"a missing module is named: {errors.strip()!r}")
        module_dir = os.path.join(alone, os.path.relpath(os.path.dirname(modules[0]), prefix))
        os.makedirs(module_dir)
        with open(os.path.join(module_dir, "mathdrills-window.so"), "w") as f:
            f.write("not a module\n")
        status, errors = window_attempt(binary)
        check(status == 1 and "the window module cannot be loaded" in errors,
              f"a broken module is refused: {errors.strip()!r}")
        # A shared library that is not the window module (the C library).
        ldd = subprocess.run(["ldd", binary], capture_output=True, text=True).stdout
        libc = next(line.split("=>")[1].split()[0] for line in ldd.splitlines() if "libc.so" in line)
        shutil.copy(libc, os.path.join(module_dir, "mathdrills-window.so"))
        status, errors = window_attempt(binary)
        check(status == 1 and "is not one this program can use" in errors,
              f"a library without the entry point is refused: {errors.strip()!r}")

        text_program = next((p for p in programs if p in ("equations", "algebra", "conversions")), None)
        if text_program:
            binary = os.path.join(alone, "bin", text_program)
            shutil.copy(os.path.join(build, text_program, text_program), binary)
            os.remove(os.path.join(module_dir, "mathdrills-window.so"))
            seen = fallback_to_terminal(binary, workdir)
            if seen is None:
                print("skipped the terminal fallback: no tmux")
            else:
                pane, errors = seen
                check(pane.strip() != "" and "running in the terminal instead" in errors,
                      f"{text_program} without its module runs in the terminal: {errors.strip()!r}")

    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
