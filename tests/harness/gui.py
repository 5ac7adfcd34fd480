"""Helpers for GUI tests: a program whose printed lines are awaited with timeouts, real
input through xdotool, and window geometry as the X server reports it.

Everything waits for the line or state it needs, with a generous upper bound; nothing
sleeps for a fixed time.
"""
import os
import queue
import re
import subprocess
import threading
import time

from harness import xserver

DEFAULT_TIMEOUT = 30


def bin_path(name):
    return os.path.join(os.environ.get("VUR_BIN_DIR", ""), name)


def source_path(*parts):
    return os.path.join(os.environ.get("VUR_SOURCE_DIR", ""), *parts)


def wait_until(predicate, timeout=DEFAULT_TIMEOUT, what="a condition", interval=0.02):
    """Polls predicate until it returns a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise TimeoutError("timed out waiting for " + what)
        time.sleep(interval)


class LineProgram:
    """A child process whose stdout lines are collected by a reader thread.

    take_until() hands out the lines after the ones already taken, up to the first one
    that matches, so a test reads the output in order as a stream of events.
    """

    def __init__(self, args, env, stdin=True, spawn_kw=None):
        self.args = list(args)
        self.proc = subprocess.Popen(
            self.args, env=env, text=True, bufsize=1,
            stdin=subprocess.PIPE if stdin else subprocess.DEVNULL,
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, **(spawn_kw or {}))
        self.lines = []
        self._queue = queue.Queue()
        self._stderr = []
        self._readers = [
            threading.Thread(target=self._read, args=(self.proc.stdout, self._queue.put), daemon=True),
            threading.Thread(target=self._read, args=(self.proc.stderr, self._stderr.append), daemon=True),
        ]
        for reader in self._readers:
            reader.start()

    @staticmethod
    def _read(stream, sink):
        for line in stream:
            sink(line.rstrip("\n"))
        sink(None)

    def _next(self, deadline):
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            raise queue.Empty
        return self._queue.get(timeout=remaining)

    def take_until(self, match, timeout=DEFAULT_TIMEOUT):
        """Lines up to and including the first for which match(line) is true (a string
        matches lines starting with it)."""
        if isinstance(match, str):
            prefix = match
            match = lambda line: line.startswith(prefix)
        taken = []
        deadline = time.monotonic() + timeout
        while True:
            try:
                line = self._next(deadline)
            except queue.Empty:
                raise TimeoutError("%s: no matching line within %ss; got %r; stderr %r"
                                   % (self.args[0], timeout, taken, self.stderr_text()))
            if line is None:
                raise RuntimeError("%s ended (status %r) before a matching line; got %r; stderr %r"
                                   % (self.args[0], self.proc.wait(), taken, self.stderr_text()))
            self.lines.append(line)
            taken.append(line)
            if match(line):
                return taken

    def send(self, text):
        self.proc.stdin.write(text + "\n")
        self.proc.stdin.flush()

    def stderr_text(self):
        return "\n".join(l for l in self._stderr if l is not None)

    def stop(self, timeout=10):
        if self.proc.poll() is None:
            try:
                if self.proc.stdin:
                    self.proc.stdin.close()
            except BrokenPipeError:
                pass
            try:
                self.proc.wait(timeout)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        for reader in self._readers:
            reader.join(timeout)
        for stream in (self.proc.stdout, self.proc.stderr):
            if stream:
                stream.close()


class Probe(LineProgram):
    """bin/vurprobe: a window of an interface file whose procedure prints each message."""

    def __init__(self, xserver, ui_file, window, *options):
        super().__init__([bin_path("vurprobe"), ui_file, window] + list(options), xserver.env)
        self.x = xserver
        ready = self.take_until("READY")[-1]
        fields = dict(f.split("=", 1) for f in ready.split()[1:])
        self.xid = int(fields["xid"], 16)
        self.origin = (int(fields["x"]), int(fields["y"]))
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
        activate_window(self.x, self.xid)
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
    """Runs xdotool, then a round trip on its own connection (getmouselocation): when it
    returns, the server has handled the input and sent its events."""
    return xserver.run(["xdotool"] + [str(a) for a in args] + ["getmouselocation"],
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


class ProbeTestCase(xserver.XServerTestCase):
    """Tests sharing one X server and one active probe showing `window` of the file `ui`."""

    ui = None
    window = "VUR"
    probe_options = ()

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.p = Probe(cls.x, cls.ui, cls.window, *cls.probe_options)
        cls.addClassCleanup(cls.p.stop)  # class cleanups run last first: before the X server
        cls.p.activate()
