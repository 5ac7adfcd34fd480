# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Helpers for GUI tests: a program whose printed lines are awaited with timeouts, real
input through xdotool, and window geometry as the X server reports it.

Everything waits for the line or state it needs, with a generous upper bound; nothing
sleeps for a fixed time.
"""
import os
import re
import time

from harness import xserver
from harness.xserver import ROUND_TRIP
from harness.lines import LineProgram  # noqa: F401  (the one line-reading process class)

DEFAULT_TIMEOUT = 30


def bin_path(name):
    return os.path.join(os.environ.get("VUR_BIN_DIR", ""), name)


def source_path(*parts):
    return os.path.join(os.environ.get("VUR_SOURCE_DIR", ""), *parts)


def wait_until(predicate, timeout=DEFAULT_TIMEOUT, what="a condition", interval=0.02):
    """Polls predicate until it returns a true value, which is returned."""
    return xserver.wait_for(predicate, what, timeout, interval)


class Probe(LineProgram):
    """bin/vurprobe: a window of an interface file whose procedure prints each message."""

    def __init__(self, xserver, ui_file, window, *options):
        super().__init__([xserver.program("vurprobe"), xserver.share_file(ui_file), window] +
                         list(options), xserver.env, spawn_kw=xserver.spawn_kw)
        self.x = xserver
        ready = self.take_until("READY")[-1]
        fields = dict(f.split("=", 1) for f in ready.split()[1:])
        self.xid = int(fields["xid"], 16)
        # The display's own handle of the window: the X id, or the compositor's id; a
        # Wayland client does not know where its window is, the compositor tells.
        self.window = self.xid or wait_until(lambda: (xserver.windows_of(self.proc.pid) or [None])[0],
                                             what="the probe's window")
        self.origin = (int(fields["x"]), int(fields["y"]))
        if not self.xid:
            self.origin = xserver.content_origin(self.window)
        self.size = (int(fields["w"]), int(fields["h"]))

    def command(self, text, answer):
        """Sends a command; returns (lines before the answer, the answer line)."""
        self.send(text)
        lines = self.take_until(answer)
        return lines[:-1], lines[-1]

    def sync(self):
        """Every message caused by input sent so far, as tuples (see messages())."""
        before, _ = self.command("sync", "SYNC")
        return messages(before)

    def activate(self, timeout=DEFAULT_TIMEOUT):
        """Makes the probe's window the active one and waits until the probe counts itself
        in front; returns the lines that came meanwhile. The window manager may have made
        the window active already on its own, so no WM_ACTIVATE line is awaited."""
        self.x.activate(self.window)
        lines = []
        deadline = time.monotonic() + timeout
        while True:
            before, answer = self.command("sync", "SYNC")
            lines += before
            if answer == "SYNC active=1":
                return lines
            if time.monotonic() >= deadline:
                raise TimeoutError("the probe never counted itself active; got %r" % lines)
            time.sleep(0.02)

    def content_to_root(self, x, y):
        return self.origin[0] + x, self.origin[1] + y

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


def messages(lines, names=None):
    """Message lines as tuples (NAME, wParam, lParam, WINDOW); other lines are dropped.
    With names, only those messages are kept."""
    result = []
    for line in lines:
        parts = line.split()
        if len(parts) != 4 or not (parts[0].startswith("WM_") or parts[0].isdigit()):
            continue
        if names and parts[0] not in names:
            continue
        result.append(tuple(parts))
    return result


def xdotool(xserver, *args):
    """Runs xdotool, then a round trip on its own connection (xserver.ROUND_TRIP): when it
    returns, the server has handled the input and sent its events."""
    return xserver.run(["xdotool"] + [str(a) for a in args] + [ROUND_TRIP],
                       capture_output=True, text=True, check=True, timeout=DEFAULT_TIMEOUT).stdout


def activate_window(xserver, xid):
    xserver.run(["xdotool", "windowactivate", "--sync", str(xid)], check=True,
                capture_output=True, timeout=DEFAULT_TIMEOUT)


def geometry(xserver, xid):
    """(x, y, width, height) of a window's inside, from xwininfo (xdotool's positions are
    wrong under openbox)."""
    out = xserver.run(["xwininfo", "-id", str(xid)], capture_output=True, text=True,
                      check=True, timeout=DEFAULT_TIMEOUT).stdout
    value = lambda label: int(re.search(label + r":\s+(-?\d+)", out).group(1))
    return (value("Absolute upper-left X"), value("Absolute upper-left Y"),
            value("Width"), value("Height"))


def frame_top(xserver, xid):
    """Height of the window manager's title area above a window (_NET_FRAME_EXTENTS)."""
    out = xserver.run(["xprop", "-id", str(xid), "_NET_FRAME_EXTENTS"], capture_output=True,
                      text=True, timeout=DEFAULT_TIMEOUT).stdout
    numbers = re.findall(r"\d+", out.split("=", 1)[-1]) if "=" in out else []
    return int(numbers[2]) if len(numbers) == 4 else None


def window_is_viewable(xserver, xid):
    out = xserver.run(["xwininfo", "-id", str(xid)], capture_output=True, text=True,
                      timeout=DEFAULT_TIMEOUT).stdout
    return "IsViewable" in out


def wait_for_window_named(xserver, name, timeout=DEFAULT_TIMEOUT):
    """The id of the first viewable window with that name (xdotool search)."""
    def find():
        r = xserver.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(name)],
                        capture_output=True, text=True)
        ids = [int(v) for v in r.stdout.split()]
        return ids[0] if ids else None
    return wait_until(find, timeout, "a window named " + name)


def active_window(xserver):
    r = xserver.run(["xdotool", "getactivewindow"], capture_output=True, text=True)
    return int(r.stdout.strip()) if r.returncode == 0 and r.stdout.strip() else None

