# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Running the real launcher's start screen under a private X server, for the screen tests.

    with display.session() as x:                  # Xvfb + openbox, or headless sway
        b = bundle.make_bundle(tmp, manifest=...)
        with ScreenRun(x, b) as s:
            s.wait_first_frame()
            flags = s.move(350, 405)          # content coordinates; waits until handled
            s.press()
            code = s.wait_exit()

The launcher reports itself on stdout when asked by the environment (VUR_REPORT_ORIGIN,
VUR_RENDER_DUMP): where its content lies, each pointer move and press it handled with the
hover flags afterwards, each frame, and a PNG of each frame as drawn. Every wait here is
for one of those lines, a window, or a process, with a generous upper bound.
"""
import os
import shutil
import subprocess
import unittest

from harness import gui, xserver
from harness.lines import LineProgram
from harness.started import Started

TIMEOUT = 30
REASK_AFTER = 10  # seconds after a close box before it is asked for again


def lower_pixel(x, y):
    """Lower skin: every pixel names its own position (and the picture, by 0x40)."""
    return (x & 0xFF, y & 0xFF, 0x40 | (x >> 8) | ((y >> 8) << 2))


def upper_pixel(x, y):
    return (x & 0xFF, y & 0xFF, 0x80 | (x >> 8) | ((y >> 8) << 2))


def describe(rgb):
    """Which picture and position a position-coded pixel came from."""
    r, g, b = rgb
    tag = b & 0xC0
    name = {0x40: "lower", 0x80: "upper"}.get(tag, "neither picture")
    return "%s(%d, %d)" % (name, r | ((b & 0x03) << 8), g | (((b >> 2) & 0x03) << 8))


def read_png_rgb(path):
    out = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True,
                         check=True).stdout
    return xserver.parse_ppm(out)


class Image:
    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def crop(self, left, top, width, height):
        rows = []
        for y in range(top, top + height):
            i = (y * self.width + left) * 3
            rows.append(self.data[i:i + width * 3])
        return Image(width, height, b"".join(rows))


class CopiedBundle:
    """A bundle folder as it stands (a copy of the demo bundle, an installed one), in the
    shape ScreenRun expects: its launcher, and a config home (by default beside it)."""

    def __init__(self, root, config_home=None):
        self.path = root
        self.vur = os.path.join(root, "Contents", "MacOS", "vur")
        self.config_home = config_home or os.path.join(os.path.dirname(root), "config")


def skip_unless_demo_built(build):
    """A test class decorator: skipped, saying why, when the build holds no demo bundle."""
    launcher = os.path.join(build, "demo", "Demo", "Contents", "MacOS", "vur")
    return unittest.skipUnless(os.path.exists(launcher), "the demo bundle is not built")


def copy_demo_bundle(build, folder):
    """The demo bundle of a build, copied into folder as folder/Demo."""
    root = os.path.join(folder, "Demo")
    shutil.copytree(os.path.join(build, "demo", "Demo"), root, symlinks=True)
    return CopiedBundle(root)


class ScreenRun(Started):
    def __init__(self, x, b, env=None, dump_dir=None):
        self.x = x
        self.bundle = b
        self.dump_dir = dump_dir or os.path.join(b.path, "_renders")
        os.makedirs(self.dump_dir, exist_ok=True)
        self.env = dict(x.env)
        self.env["XDG_CONFIG_HOME"] = b.config_home
        self.env["VUR_REPORT_ORIGIN"] = "1"
        self.env["VUR_RENDER_DUMP"] = self.dump_dir
        self.env.update(env or {})
        self.program = None  # the launcher, its output lines read as they come
        self.proc = None
        self.origin = None
        self.window = None
        self.closed = None  # the main window a close box was asked of, for wait_exit

    def command(self):
        """How the launcher is run; a subclass may run it under a tool."""
        return [self.bundle.vur]

    def start(self):
        # The launcher may run as another user (the Wayland session's): the bundle and the
        # folder around it, where tests keep their markers, become that user's.
        os.makedirs(self.bundle.config_home, exist_ok=True)
        self.x.share(os.path.dirname(os.path.abspath(self.bundle.path)))
        # The launcher keeps the test's stdin, as it always had: the Wayland road lost its
        # pointer moves under load with /dev/null there.
        self.program = LineProgram(self.command(), self.env, stdin=None, spawn=self.x.popen,
                                   name="launcher")
        self.proc = self.program.proc

    def stop(self):
        # The pipes are left to the Popen object: a process the launcher started (a URL
        # handler) may still hold them.
        if self.program is not None:
            self.program.end()

    # --- reports ---------------------------------------------------------------------

    def wait_line(self, pattern, timeout=TIMEOUT):
        """The match of the next line (after the last one matched) that matches pattern."""
        return self.program.wait_line(pattern, timeout)

    def wait_stderr_line(self, pattern, count=1, timeout=TIMEOUT):
        """Waits until count lines of stderr match pattern; returns them."""
        return self.program.wait_stderr(pattern, count, timeout)

    def all_lines(self, pattern):
        return self.program.all_lines(pattern)

    def wait_first_frame(self):
        m = self.wait_line(r"^vur: content origin (-?\d+) (-?\d+)$")
        self.origin = (int(m.group(1)), int(m.group(2)))
        frame = self.wait_line(r"^vur: paint (\d+) (\S+) (\S+)$")
        self.window = self.main_window()
        if self.x.backend == "wayland":
            # A Wayland client does not learn where its window is; the compositor tells.
            self.origin = self.x.content_origin(self.window)
            # The compositor activates a new window after its first frame; input sent
            # before would meet the front gate shut. Once the compositor names it active,
            # the activation is on its way to the launcher ahead of any later input.
            gui.wait_until(lambda: self.x.active_window() == self.window, TIMEOUT,
                           "the start screen active")
            self.wait_active(0)
        return int(frame.group(1)), frame.group(2), frame.group(3)

    def wait_paint(self, flags=None, state=None):
        """The next frame drawn with the given flags / state; returns (frame, flags, state)."""
        while True:
            m = self.wait_line(r"^vur: paint (\d+) (\S+) (\S+)$")
            if (flags is None or m.group(2) == flags) and (state is None or m.group(3) == state):
                return int(m.group(1)), m.group(2), m.group(3)

    def render(self, frame):
        """The frame as the launcher drew it (content view and edit box)."""
        path = os.path.join(self.dump_dir, "render-%d.png" % frame)
        self.wait_line(r"^vur: render %d " % frame)
        return Image(*read_png_rgb(path))

    # --- input -----------------------------------------------------------------------

    def xdo(self, *args):
        """xdotool as it stands, for the X11-only tests."""
        self.x.xdo(*args, sync=False)

    def move(self, x, y):
        """Moves the pointer to content point (x, y); returns the flags after the move."""
        self.x.move_pointer(self.origin[0] + x, self.origin[1] + y)
        m = self.wait_line(r"^vur: move %d %d (\S+) (\S+)$" % (x, y))
        return m.group(1)

    def press(self):
        """A single click; returns the flags the press acted on."""
        self.x.click(1)
        return self.wait_line(r"^vur: press (\S+) (\S+)$").group(1)

    def type_text(self, text):
        self.x.type_text(text)

    def type_into_fields(self, texts):
        """Types each text into the field the keyboard is in, Tab going on to the next."""
        for i, text in enumerate(texts):
            if i:
                self.x.key("Tab")
            self.type_text(text)

    # --- windows ---------------------------------------------------------------------

    def visible_windows(self):
        return self.x.windows_of(self.proc.pid)

    def window_name(self, window):
        return self.x.window_name(window)

    def main_window(self, timeout=TIMEOUT):
        windows = xserver.wait_for(self.visible_windows, "the start screen's window", timeout)
        return windows[0]

    def client_origin(self, window):
        """Root position of a window's content, as the display tells it."""
        return self.x.content_origin(window)

    def wait_other_window(self, timeout=TIMEOUT):
        """A visible window of the launcher other than the start screen (a box, a dialog)."""
        others = xserver.wait_for(
            lambda: [w for w in self.visible_windows() if w != self.window], "a box or dialog",
            timeout)
        return others[0]

    def wait_window_gone(self, window, timeout=TIMEOUT):
        xserver.wait_for(lambda: window not in self.visible_windows(),
                         "window %d to go" % window, timeout)

    def activations(self):
        """How many times the screen's window has said it became the active one."""
        return len(self.program.all_lines(r"^vur: active 1$"))

    def wait_active(self, before):
        """On Wayland, until the screen's window has said it became active more than before
        times. The compositor names a window focused before its client hears of it (the
        activation waits for the compositor's next transaction), so input sent on the
        compositor's word alone can still meet the front gate shut."""
        if self.x.backend == "wayland":
            gui.wait_until(lambda: self.activations() > before, TIMEOUT,
                           "the start screen telling it is active")

    def dismiss(self, window):
        """Presses the default button of a message box with Return."""
        self.x.activate(window)
        activations = self.activations()
        self.x.key("Return")
        self.wait_window_gone(window)
        # The launcher (the screen, or the dialog the box came from) is in front again
        # before the player goes on; input sent earlier would meet the front gate shut.
        gui.wait_until(lambda: self.x.active_window() in self.visible_windows(), TIMEOUT,
                       "a window of the launcher in front again")
        if self.x.active_window() == self.window:
            self.wait_active(activations)

    def close_box(self, window=None):
        """Asks the window manager to close the window, as its close box does."""
        if window is None or window == self.window:
            self.closed = self.window
        self.x.close(window or self.window)

    def wait_exit(self, timeout=TIMEOUT):
        if self.closed is None:
            return self.proc.wait(timeout)
        # A window manager still busy with a new window can drop the close key it is sent
        # (seen on loaded machines): the close is asked for once more before the launcher
        # counts as stuck. A launcher that ignores closes ignores the second one too.
        try:
            return self.proc.wait(min(REASK_AFTER, timeout))
        except subprocess.TimeoutExpired:
            try:
                self.x.close(self.closed)
            except subprocess.CalledProcessError:
                pass  # the window went in the meantime: the first close was heard
            return self.proc.wait(timeout)

    def screenshot(self):
        """The content area as it is on the screen."""
        w, h, data = self.x.screenshot_rgb()
        return Image(w, h, data).crop(self.origin[0], self.origin[1], 700, 450)
