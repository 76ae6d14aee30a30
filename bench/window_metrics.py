#!/usr/bin/env python3
"""Measures a windowed program under Xvfb: the time from starting it to its
first picture on the screen, its idle wake-ups and CPU while it waits, its
peak memory (VmHWM) and its threads. Medians over several runs.

The first picture is the first X Damage report on one of its windows (the
server's own word that pixels changed), so programs that map their window
early and those that map it with the picture drawn are timed alike.

usage: window_metrics.py [--runs N] [--idle S] [--keys TEXT] LABEL -- COMMAND...
Prints one line per program: label, then the medians."""
import argparse
import ctypes
import ctypes.util
import os
import select
import signal
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "hosts"))
from xwindow import VirtualDisplay  # noqa: E402

CREATE_NOTIFY = 16
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
DAMAGE_REPORT_NON_EMPTY = 3


class DamageWatch:
    """Reports the first drawing into any top-level window created from now."""

    def __init__(self, display_name):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.xd = ctypes.CDLL(ctypes.util.find_library("Xdamage"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xd.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                                  ctypes.POINTER(ctypes.c_int)]
        self.xd.XDamageCreate.restype = ctypes.c_ulong
        self.xd.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        self.dpy = self.x.XOpenDisplay(display_name.encode())
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self.xd.XDamageQueryExtension(self.dpy, ctypes.byref(event_base), ctypes.byref(error_base)):
            raise RuntimeError("the X server has no Damage extension")
        self.damage_notify = event_base.value
        self.x.XSelectInput(self.dpy, self.x.XDefaultRootWindow(self.dpy), SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XFlush(self.dpy)
        self.event = (ctypes.c_long * 24)()

    def first_picture(self, timeout=10.0):
        """Monotonic time of the first damage to a window created since."""
        end = time.monotonic() + timeout
        fd = self.x.XConnectionNumber(self.dpy)
        while time.monotonic() < end:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, self.event)
                kind = self.event[0] & 0xFFFFFFFF
                if kind == CREATE_NOTIFY:
                    window = self.event[5]  # XCreateWindowEvent.window
                    self.xd.XDamageCreate(self.dpy, window, DAMAGE_REPORT_NON_EMPTY)
                    self.x.XFlush(self.dpy)
                elif kind == self.damage_notify:
                    return time.monotonic()
            select.select([fd], [], [], 0.05)
        raise RuntimeError("no picture appeared")

    def close(self):
        self.x.XCloseDisplay(self.dpy)


def status_fields(pid):
    fields = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, value = line.partition(":")
            fields[key] = value.strip()
    return fields


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        parts = f.read().rsplit(")", 1)[1].split()
    return (int(parts[11]) + int(parts[12])) / os.sysconf("SC_CLK_TCK")


def wakeups(pid):
    fields = status_fields(pid)
    return int(fields["voluntary_ctxt_switches"]) + int(fields["nonvoluntary_ctxt_switches"])


def measure_once(display, command, idle, keys):
    watch = DamageWatch(display.name)
    try:
        start = time.monotonic()
        process = subprocess.Popen(command, env=display.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        shown = watch.first_picture()
    finally:
        watch.close()
    try:
        if keys:
            window = display.find_window(os.path.basename(command[-1]))
            display.xdotool("windowfocus", "--sync", window)
            display.xdotool("type", "--delay", "30", keys)
        time.sleep(1.5)  # let it settle into its wait
        before_wakeups, before_cpu = wakeups(process.pid), cpu_seconds(process.pid)
        time.sleep(idle)
        after_wakeups, after_cpu = wakeups(process.pid), cpu_seconds(process.pid)
        fields = status_fields(process.pid)
        return {
            "first picture ms": (shown - start) * 1000,
            "wake-ups/s": (after_wakeups - before_wakeups) / idle,
            "idle CPU %": (after_cpu - before_cpu) / idle * 100,
            "VmHWM MB": int(fields["VmHWM"].split()[0]) / 1024,
            "threads": int(fields["Threads"]),
        }
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--idle", type=float, default=5.0)
    parser.add_argument("--keys", default="", help="text typed into the window before the idle count")
    parser.add_argument("label")
    parser.add_argument("command", nargs="+")
    args = parser.parse_args()
    display = VirtualDisplay()
    try:
        runs = [measure_once(display, args.command, args.idle, args.keys) for _ in range(args.runs)]
    finally:
        display.close()
    medians = {key: statistics.median(run[key] for run in runs) for key in runs[0]}
    print(f"{args.label:<44}" + "  ".join(f"{key} {value:7.1f}" for key, value in medians.items()))


if __name__ == "__main__":
    main()
