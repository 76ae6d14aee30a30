#!/usr/bin/env python3
"""Start-up CPU, peak memory and time to the first full screen of programs
in a terminal, side by side: each runs in a fresh pane of a private tmux
server, in interleaved rounds (every program once per round), and the
medians are printed, with each program's ratio to the first one.

A program counts as shown when its pane is no longer blank (the programs
measured write their whole first screen at once). Its CPU and peak memory (VmHWM) are read once it
has settled into its wait.

usage: terminal_metrics.py [--rounds N] LABEL=COMMAND ...   (COMMAND split at blanks)"""
import argparse
import os
import statistics
import subprocess
import tempfile
import time


class Tmux:
    def __init__(self, workdir):
        self.socket = os.path.join(workdir, "tmux.socket")
        self.run("new-session", "-d", "-s", "hold", "-x", "80", "-y", "43", "sh", "-c", "read stay")

    def run(self, *args):
        return subprocess.run(["tmux", "-S", self.socket, "-f", "/dev/null", *args], capture_output=True,
                              text=True).stdout

    def close(self):
        self.run("kill-server")


def cpu_ms(pid):
    """CPU time so far, to the nanosecond (the scheduler's count; the
    clock-tick counts of /proc/PID/stat are too coarse for a start-up)."""
    with open(f"/proc/{pid}/schedstat") as f:
        return int(f.read().split()[0]) / 1e6


def peak_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


def measure(tmux, command, rows):
    start = time.monotonic()
    target = tmux.run("new-window", "-d", "-P", "-F", "#{window_id}", "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY",
                      *command).strip()
    tmux.run("resize-window", "-t", target, "-x", "80", "-y", str(rows))
    pid = int(tmux.run("display-message", "-p", "-t", target, "#{pane_pid}").strip())
    shown = None
    while time.monotonic() - start < 10:
        if tmux.run("capture-pane", "-p", "-t", target).strip():
            shown = time.monotonic()
            break
        time.sleep(0.002)
    time.sleep(0.3)  # settled into its wait
    result = {"first screen ms": ((shown or time.monotonic()) - start) * 1000, "start-up CPU ms": cpu_ms(pid),
              "peak MB": peak_mb(pid)}
    tmux.run("kill-window", "-t", target)
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--rows", type=int, default=25, help="terminal rows")
    parser.add_argument("programs", nargs="+", help="LABEL=COMMAND")
    args = parser.parse_args()
    programs = [(p.split("=", 1)[0], p.split("=", 1)[1].split()) for p in args.programs]
    runs = {label: [] for label, _ in programs}
    with tempfile.TemporaryDirectory() as workdir:
        tmux = Tmux(workdir)
        try:
            for _ in range(args.rounds):
                for label, command in programs:
                    runs[label].append(measure(tmux, command, args.rows))
        finally:
            tmux.close()
    base = None
    for label, _ in programs:
        medians = {key: statistics.median(run[key] for run in runs[label]) for key in runs[label][0]}
        base = base or medians
        print(f"{label:<28}" + "  ".join(f"{key} {value:6.1f} ({value / base[key]:.2f}x)"
                                         for key, value in medians.items()))


if __name__ == "__main__":
    main()
