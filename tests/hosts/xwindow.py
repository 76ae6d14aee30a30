"""A virtual X display for the window tests and measurements: Xvfb, xdotool
to find windows and type keys, xwd to read a window's pixels."""
import os
import shutil
import struct
import subprocess
import time

TOOLS = ("Xvfb", "xdotool", "xwd")


def missing_tools():
    return [t for t in TOOLS if shutil.which(t) is None]


class VirtualDisplay:
    def __init__(self, width=1600, height=1200):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as f:
            number = f.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number
        self.env = dict(os.environ, DISPLAY=self.name)
        self.env.pop("WAYLAND_DISPLAY", None)

    def close(self):
        self.server.terminate()
        self.server.wait()

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True).stdout.split()

    def find_window(self, title, timeout=10.0):
        """The id of the visible window named `title`, with or without the
        " — CAPS" that shows the program's Caps Lock. The name searched is
        WM_NAME, where the dash is " - " in Latin-1 from the window host and
        the em dash itself in compound text from Wine: any one word there."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            found = self.xdotool("search", "--onlyvisible", "--name", f"^{title}( [^ ]+ CAPS)?$")
            if found:
                return found[0]
            time.sleep(0.02)
        raise RuntimeError(f"no window named {title} appeared")

    def window_title(self, window):
        """The window's title as the desktop shows it (_NET_WM_NAME, UTF-8)."""
        return subprocess.run(["xdotool", "getwindowname", window], env=self.env, capture_output=True,
                              text=True).stdout.rstrip("\n")

    def window_pixels(self, window):
        """(width, height, rows of 0xRRGGBB ints) of a window's content."""
        data = subprocess.run(["xwd", "-silent", "-id", window], env=self.env, capture_output=True, check=True).stdout
        return parse_xwd(data)


def parse_xwd(data):
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    ncolors = fields[19]
    if bits_per_pixel != 32:
        raise ValueError(f"xwd: {bits_per_pixel} bits per pixel, expected 32")
    at = header_size + ncolors * 12
    fmt = "<" if byte_order == 0 else ">"
    rows = []
    for y in range(height):
        line = data[at + y * bytes_per_line: at + y * bytes_per_line + width * 4]
        rows.append([p & 0xFFFFFF for p in struct.unpack(f"{fmt}{width}I", line)])
    return width, height, rows


def close_window(display_name, window):
    """Asks the window to close as a window manager's close button does
    (a WM_DELETE_WINDOW message)."""
    import ctypes
    import ctypes.util
    x = ctypes.CDLL(ctypes.util.find_library("X11"))
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    dpy = x.XOpenDisplay(display_name.encode())
    event = (ctypes.c_long * 24)()
    event[0] = 33  # ClientMessage
    event[4] = int(window)  # window
    event[5] = x.XInternAtom(dpy, b"WM_PROTOCOLS", 0)  # message_type
    event[6] = 32  # format
    event[7] = x.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
    x.XSendEvent(dpy, int(window), 0, 0, event)
    x.XFlush(dpy)
    x.XCloseDisplay(dpy)


def replay_picture(replay, program, keys, workdir):
    """What `replay --png` shows after `keys`: (width, height, rows of 0xRRGGBB)."""
    from pngio import read_png  # packaging/, on the path the tests set before importing this

    png = os.path.join(workdir, "expected.png")
    subprocess.run([replay, program, "--keys", keys, "--png", png], check=True)
    width, height, channels, rows = read_png(png)
    return width, height, [[(r[i] << 16) | (r[i + 1] << 8) | r[i + 2] for i in range(0, width * channels, channels)]
                           for r in rows]


def wait_for_match(display, window, mismatch, timeout=10.0):
    """None once `mismatch(shot)` finds nothing wrong with the window's pixels,
    else the last problem when `timeout` seconds have passed. Polled: the
    program draws in its own time, and a blinking cursor may be in its dark
    phase."""
    end = time.monotonic() + timeout
    problem = "no screenshot taken"
    while time.monotonic() < end:
        try:
            problem = mismatch(display.window_pixels(window))
        except subprocess.CalledProcessError:
            problem = "the window could not be read"
        if problem is None:
            return None
        time.sleep(0.05)
    return problem
