# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""A private X server for one test: Xvfb on a free display, optionally openbox on it.

Both are started here and ended by their PIDs. Waiting is done on events (the display
socket appearing, the window manager marking the root once started), never by fixed sleeps.
"""
import os
import re
import subprocess
import time

from harness.started import Started

# The root window property openbox's start-up command sets (see XServer.start).
WM_READY = "_VUR_WM_READY"

# An xdotool command that waits for the server's reply and asks about the root window
# alone. getmouselocation, used before, also looks up the window under the pointer and
# ends with BadWindow when a press has just closed that window.
ROUND_TRIP = "getdisplaygeometry"


def wait_for(predicate, what, timeout=60, interval=0.02):
    """The predicate's first true value, looked at every interval seconds (and once more
    at the end) until timeout seconds; the one polling wait of the tests."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(interval)


def end_process(proc, grace=10):
    """Ends a child we started: asked first, killed after grace seconds; reaped either way."""
    if proc is not None and proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(grace)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


class XServer(Started):
    """with XServer(wm=True) as x: subprocess.run(..., env=x.env)

    The desktop calls below (windows, activation, input, screenshots) have the same names
    and meanings as wayland.WaylandServer's, so a test runs on either backend."""

    backend = "x11"
    spawn_kw = {}

    def __init__(self, wm=True, width=1280, height=1024):
        self.wm = wm
        self.size = (width, height)
        self.xvfb = None
        self.openbox = None
        self.display = None
        self.env = None

    def start(self):
        # -displayfd lets Xvfb pick a free display and tell us which, with no race.
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
             "%dx%dx24" % self.size, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        if not number:
            self.stop()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        self.env = dict(os.environ)
        self.env["DISPLAY"] = self.display
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env["GDK_BACKEND"] = "x11"
        self.env["GDK_GL"] = "disable"
        self.env["GSETTINGS_BACKEND"] = "memory"
        self.env["NO_AT_BRIDGE"] = "1"
        if self.wm:
            # openbox names its supporting window while it still starts; a window mapped
            # then may be left unmanaged and never shown. Its start-up command runs once it
            # has taken over the windows already there and is about to handle events: that
            # command marks the root window, and the server is ready when the mark is there.
            mark = "xprop -root -f %s 32c -set %s 1" % (WM_READY, WM_READY)
            self.openbox = subprocess.Popen(
                ["openbox", "--sm-disable", "--startup", mark], env=self.env,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_for(self._wm_running, "openbox", 60)

    def _wm_running(self):
        if self.openbox.poll() is not None:
            raise RuntimeError("openbox ended (status %s)" % self.openbox.returncode)
        r = subprocess.run(["xprop", "-root", WM_READY], env=self.env,
                           capture_output=True, text=True)
        return "= 1" in r.stdout

    def stop(self):
        for proc in (self.openbox, self.xvfb):
            end_process(proc)
        self.openbox = self.xvfb = None

    def run(self, args, **kw):
        kw.setdefault("env", self.env)
        return subprocess.run(args, **kw)

    def popen(self, args, **kw):
        kw.setdefault("env", self.env)
        return subprocess.Popen(args, **kw)

    def share(self, path):
        """Programs run as ourselves here: nothing to hand over."""
        return path

    def share_file(self, path):
        return path

    def program(self, name):
        return os.path.join(os.environ.get("VUR_BIN_DIR", ""), name)

    # --- the desktop as xdotool and xwininfo see it --------------------------------------

    def xdo(self, *args, sync=True):
        """xdotool, then (sync) a round trip on its own connection: when it returns, the
        server has handled the input and sent its events. type and key take every word
        after them as text, so they go without."""
        tail = [ROUND_TRIP] if sync else []
        return self.run(["xdotool", *[str(a) for a in args], *tail],
                        capture_output=True, text=True, check=True, timeout=60).stdout

    def windows_of(self, pid):
        r = self.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                     capture_output=True, text=True)
        return [int(w) for w in r.stdout.split()]

    def windows_named(self, name):
        r = self.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(name)],
                     capture_output=True, text=True)
        return [int(w) for w in r.stdout.split()]

    def window_name(self, window):
        r = self.run(["xdotool", "getwindowname", str(window)], capture_output=True, text=True)
        return r.stdout.strip()

    def content_origin(self, window):
        """Root position of a window's content (xwininfo; xdotool's is off under openbox)."""
        return self.content_box(window)[:2]

    def content_box(self, window):
        """Root position and size of a window's content, in device pixels (xwininfo; X11
        only, for the tests of device scales)."""
        info = self.run(["xwininfo", "-id", str(window)], capture_output=True, text=True).stdout
        values = [re.search(r"%s:\s+(-?\d+)" % name, info)
                  for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width",
                               "Height")]
        return tuple(int(v.group(1)) for v in values)

    def activate(self, window):
        self.xdo("windowactivate", "--sync", window)

    def close(self, window):
        """Asks the window manager to close the window, as its close box does."""
        self.activate(window)
        self.xdo("key", "--clearmodifiers", "alt+F4", sync=False)

    def active_window(self):
        r = self.run(["xdotool", "getactivewindow"], capture_output=True, text=True)
        return int(r.stdout.strip()) if r.returncode == 0 and r.stdout.strip() else None

    def move_pointer(self, x, y):
        self.xdo("mousemove", "--sync", x, y)

    # A press may open a window or close one under the pointer, where the round trip's
    # query fails: presses go without it, and tests wait for what the press caused.
    def click(self, button=1, count=1):
        if count == 1:
            self.xdo("click", button, sync=False)
        else:
            self.xdo("click", "--repeat", count, "--delay", 60, button, sync=False)

    def button(self, button, down):
        self.xdo("mousedown" if down else "mouseup", button, sync=False)

    def key(self, combo):
        self.xdo("key", "--clearmodifiers", combo, sync=False)

    def type_text(self, text):
        self.xdo("type", "--delay", "20", text, sync=False)

    def xdotool_actions(self, *args):
        """xdotool commands chained, as the probe tests write them."""
        self.xdo(*args)

    def keys(self, *actions):
        """Key actions as xdotool takes them: "key", NAME / "keydown", NAME / "keyup", NAME."""
        self.xdo(*actions)

    def screenshot_rgb(self):
        """Whole screen as (width, height, bytes) of packed RGB, read with ImageMagick."""
        out = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                             env=self.env, capture_output=True, check=True).stdout
        return parse_ppm(out)


def parse_ppm(data):
    # P6 header: magic, width, height, maxval, each separated by whitespace.
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    pos += 1
    if fields[0] != b"P6":
        raise ValueError("not a binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos:pos + width * height * 3]

