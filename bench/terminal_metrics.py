#!/usr/bin/env python3
"""Start-up CPU, peak memory and time to the first full screen of programs
in a terminal, side by side: each runs in a fresh pane of a private tmux
server, in interleaved rounds (every program once per round), and the
medians are printed, with each program's ratio to the first one.

A program counts as shown when its pane is no longer blank (the programs
measured write their whole first screen at once). Its CPU and peak memory (VmHWM) are read once it
has settled into its wait.

With --where, also where each program's resident memory is at the end of
its last round: kB per mapped file (the program, each shared library) and
per kind of anonymous memory, the largest first.

usage: terminal_metrics.py [--rounds N] [--rows R] [--where] LABEL=COMMAND ...   (COMMAND split at blanks)"""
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


def resident_kb_by_mapping(pid):
    """Resident kB per mapped file or kind of anonymous memory, from
    /proc/PID/smaps."""
    totals = {}
    name = None
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            fields = line.split()
            if "-" in fields[0] and not fields[0].endswith(":"):
                name = fields[5] if len(fields) > 5 else "[anonymous]"
            elif fields[0] == "Rss:":
                totals[name] = totals.get(name, 0) + int(fields[1])
    return totals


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
    where = resident_kb_by_mapping(pid)
    tmux.run("kill-window", "-t", target)
    return result, where


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--rows", type=int, default=25, help="terminal rows")
    parser.add_argument("--where", action="store_true", help="resident memory by mapping, last round")
    parser.add_argument("programs", nargs="+", help="LABEL=COMMAND")
    args = parser.parse_args()
    programs = [(p.split("=", 1)[0], p.split("=", 1)[1].split()) for p in args.programs]
    runs = {label: [] for label, _ in programs}
    where = {}
    with tempfile.TemporaryDirectory() as workdir:
        tmux = Tmux(workdir)
        try:
            for _ in range(args.rounds):
                for label, command in programs:
                    result, where[label] = measure(tmux, command, args.rows)
                    runs[label].append(result)
        finally:
            tmux.close()
    base = None
    for label, _ in programs:
        medians = {key: statistics.median(run[key] for run in runs[label]) for key in runs[label][0]}
        base = base or medians
        print(f"{label:<28}" + "  ".join(f"{key} {value:6.1f} ({value / base[key]:.2f}x)"
                                         for key, value in medians.items()))
    if args.where:
        for label, _ in programs:
            print(f"{label}: resident kB by mapping")
            for name, kb in sorted(where[label].items(), key=lambda item: -item[1]):
                if kb:
                    print(f"  {kb:6d}  {name}")


if __name__ == "__main__":
    main()
