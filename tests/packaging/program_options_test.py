#!/usr/bin/env python3
"""Every drill's command line, run for real: --help, -h and --version print
on standard output and exit 0, anything else prints one usage line on
standard error and exits 2, and none of them starts a host. The drills run
with DRILLS_HOST=window on a display that does not exist and with no
terminal, so a drill that started anyway would fail to open its window.

usage: program_options_test.py VERSION PROGRAM_BINARY...
Exit 0 pass, 1 fail."""
import os
import subprocess
import sys

# Arguments, exit status, what the first line of standard output starts
# with ({name} is the program's file name; None: nothing on it).
CASES = [
    (["--help"], 0, "Usage: {name} [--help | --version]"),
    (["-h"], 0, "Usage: {name} [--help | --version]"),
    (["--version"], 0, "{name} (mathdrills) {version}"),
    (["--bogus"], 2, None),
    (["-x", "--help"], 2, None),
    ([""], 2, None),
]


def main():
    version, binaries = sys.argv[1], sys.argv[2:]
    env = dict(os.environ, DRILLS_HOST="window", DISPLAY=":9999", SDL_VIDEODRIVER="x11")
    env.pop("WAYLAND_DISPLAY", None)
    failures = []
    for binary in binaries:
        name = os.path.basename(binary)
        for args, status, first_line in CASES:
            run = subprocess.run([binary, *args], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                                 text=True, timeout=20)
            label = f"{name} {' '.join(repr(a) for a in args)}"
            if run.returncode != status:
                failures.append(f"{label}: exit {run.returncode}, expected {status}; stderr: {run.stderr!r}")
                continue
            if first_line is None:
                if run.stdout or not run.stderr.startswith(f"Usage: {name} ") or run.stderr.count("\n") != 1:
                    failures.append(f"{label}: expected one usage line on stderr only, got "
                                    f"stdout {run.stdout!r}, stderr {run.stderr!r}")
            else:
                want = first_line.format(name=name, version=version)
                if run.stderr or run.stdout.splitlines()[:1] != [want]:
                    failures.append(f"{label}: expected first line {want!r} and no stderr, got "
                                    f"stdout {run.stdout[:200]!r}, stderr {run.stderr!r}")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(binaries)} programs, {len(CASES)} command lines each, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
