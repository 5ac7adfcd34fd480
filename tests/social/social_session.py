# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""One run of the social test host under a private X server, in a test bundle, talking to
a loopback HTTP server: start it, send it commands, wait for the lines it prints, drive the
pointer and the keyboard with xdotool, read pixels from the screen."""
import os
import re
import shutil
import subprocess
import tempfile
import time

from harness import bundle
from harness import png
from harness.lines import LineProgram

HOST = os.path.join(os.environ.get("VUR_BIN_DIR", ""), "social_host")
CURSOR = os.path.join(os.environ.get("VUR_BIN_DIR", ""), "social_cursor")
WMPING = os.path.join(os.environ.get("VUR_BIN_DIR", ""), "social_wmping")
WAIT = 30.0          # upper bound for anything the host should do at once
LIMIT_MS = 2000      # the request time limit the host runs with
KEY_TEXT = "123045067"

STRINGS = dict(bundle.DEFAULT_STRINGS)
STRINGS["tellafabg"] = "Tell a friend about %%s"

TAF_PATH = "/taf"
TAF_QUERY = "?n=%%s&p=%%s&e=%%s&fn=%%s&fe=%%s"
SUB_PATH = "/sub"
SUB_QUERY = "?p=%%s&m=%%s"


def sheet_pixel(x, y):
    """The lower skin picture of the tests: every pixel tells where it came from."""
    return (x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8))


_SHEET = None


def sheet_png():
    global _SHEET
    if _SHEET is None:
        _SHEET = png.png_bytes(700, 400, sheet_pixel)
    return _SHEET


def text_of(key):
    return STRINGS[key]


def no_proxy_env(env):
    for name in ("http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                 "ALL_PROXY"):
        env.pop(name, None)
    env["NO_PROXY"] = env["no_proxy"] = "127.0.0.1"
    return env


class Session:
    """The host in a fresh bundle. manifest overrides the test product; config_home keeps
    the stored preference between sessions."""

    def __init__(self, x, srv, manifest=None, config_home=None, limit_ms=LIMIT_MS,
                 double_click_ms=None, env=None):
        self.x = x
        self.srv = srv
        self.dir = tempfile.mkdtemp(prefix="vur-social-")
        spec = {
            "launch_at_once": True,
            "name": "Caf\u00e9 Game",
            "subscribe_url": srv.url(SUB_PATH + SUB_QUERY),
            "tell_a_friend_url": srv.url(TAF_PATH + TAF_QUERY),
            "strings": STRINGS,
            "lower": sheet_png(),
        }
        spec.update(manifest or {})
        self.bundle = bundle.make_bundle(os.path.join(self.dir, "B"), manifest=spec,
                                         key_text=KEY_TEXT)
        self.host = os.path.join(self.bundle.macos, "social_host")
        shutil.copy2(HOST, self.host)
        self.config_home = config_home or self.bundle.config_home
        if double_click_ms is not None:
            gtk_dir = os.path.join(self.config_home, "gtk-3.0")
            os.makedirs(gtk_dir, exist_ok=True)
            with open(os.path.join(gtk_dir, "settings.ini"), "w") as f:
                f.write("[Settings]\ngtk-double-click-time=%d\n" % double_click_ms)
        extra = env or {}
        env = no_proxy_env(dict(x.env))
        env.update(extra)
        env["XDG_CONFIG_HOME"] = self.config_home
        env["VUR_HTTP_TIMEOUT_MS"] = str(limit_ms)
        self.program = LineProgram([self.host, KEY_TEXT], env, name="social_host")
        self.proc = self.program.proc
        m = self.expect(r"ready main xid=(\d+) origin (-?\d+) (-?\d+) subscribed=(\d)")
        self.main_xid = m.group(1)
        self.main_origin = (int(m.group(2)), int(m.group(3)))
        self.subscribed_at_start = m.group(4) == "1"
        self.dialog_origin = None

    # Output -----------------------------------------------------------------------------
    def expect(self, pattern, timeout=WAIT):
        """Waits for the next line (after those already taken) matching pattern; returns
        the match. Lines skipped on the way stay readable through taken_since()."""
        return self.program.expect(pattern, timeout)

    def mark(self):
        return self.program.mark()

    def taken_since(self, mark):
        return self.program.taken_since(mark)

    def send(self, command):
        self.program.send(command)

    # Input ------------------------------------------------------------------------------
    def xdo(self, *args):
        subprocess.run(["xdotool", *[str(a) for a in args]], env=self.x.env, check=True,
                       timeout=WAIT, capture_output=True)

    def pointer(self):
        out = subprocess.run(["xdotool", "getmouselocation"], env=self.x.env, check=True,
                             timeout=WAIT, capture_output=True, text=True).stdout
        fields = dict(part.split(":", 1) for part in out.split())
        return int(fields["x"]), int(fields["y"])

    def warp(self, x, y):
        # mousemove --sync waits for a change, so it must not be asked to stay put.
        if self.pointer() != (x, y):
            self.xdo("mousemove", "--sync", x, y)

    def open_dialog(self):
        # Park the pointer in a screen corner away from both windows, so that every move
        # into the dialog is a real move that gives a message.
        self.warp(self.x.size[0] - 1, self.x.size[1] - 1)
        self.send("taf")
        m = self.expect(r"dialog mapped xid=(\d+) origin (-?\d+) (-?\d+) title=(.*)$")
        self.dialog_xid = m.group(1)
        self.dialog_title = m.group(4)
        self.expect(r"dialog paint")
        # The window manager may still settle the frame: ask again once it has painted.
        self.send("where")
        w = self.expect(r"where main (-?\d+) (-?\d+) dialog (-?\d+) (-?\d+)")
        self.dialog_origin = (int(w.group(3)), int(w.group(4)))
        return self.dialog_origin

    def move_in_dialog(self, x, y):
        """Moves the pointer to (x, y) of the dialog's content and returns the flags and
        the number of repaint requests the move caused."""
        ox, oy = self.dialog_origin
        if self.pointer() == (ox + x, oy + y):
            raise AssertionError("the pointer is at (%d, %d) already" % (x, y))
        self.xdo("mousemove", "--sync", ox + x, oy + y)
        m = self.expect(r"dialog msg 512 at %d %d flags (\d) (\d) (\d) invalidated (\d+)" % (x, y))
        return tuple(int(m.group(i)) for i in (1, 2, 3)), int(m.group(4))

    def click(self):
        self.xdo("click", "1")

    def type_at(self, origin, x, y, text):
        """Clicks into the edit field at (x, y) of a window's content and types text."""
        self.warp(origin[0] + x, origin[1] + y)
        self.click()
        self.xdo("type", "--delay", "5", text)

    def type_fields(self, name, mail, friend, friend_mail):
        # The fields lie under their labels (y 20, 70, 120, 170), from x 10.
        for y, value in ((36, name), (86, mail), (136, friend), (186, friend_mail)):
            self.type_at(self.dialog_origin, 60, y, value)
        # The dialog may not hear of the first move out of a field it was clicked in;
        # one move onto bare background takes that place, so the next move is reported.
        self.warp(self.dialog_origin[0] + 300, self.dialog_origin[1] + 20)

    def set_fields(self, name, mail, friend, friend_mail):
        for field_id, value in ((4, name), (8, mail), (15, friend), (16, friend_mail)):
            self.send("field %d %s" % (field_id, value))
            self.expect(r"^field %d set" % field_id)

    def expect_box(self, timeout=WAIT):
        """Waits for the next box; returns (xid, caption, text, badge drawn)."""
        m = self.expect(r"^box xid=(\d+) badge=(yes|no) caption=(.*) text=(.*)$", timeout)
        return m.group(1), m.group(3), m.group(4), m.group(2) == "yes"

    def dismiss_box(self, xid):
        # The box takes the focus; Return presses its one button.
        self.xdo("windowactivate", "--sync", xid)
        self.xdo("key", "--clearmodifiers", "Return")
        self.expect(r"^box gone")

    def cursor(self):
        """(name, serial) of the cursor the X server shows now."""
        out = subprocess.run([CURSOR], env=self.x.env, check=True, timeout=WAIT,
                             capture_output=True, text=True).stdout.split()
        return out[1], out[4]

    def wm_ping(self, xid, limit_ms):
        """Pings the window as the window manager does; True when it answered in time."""
        done = subprocess.run([WMPING, str(xid), str(limit_ms)], env=self.x.env,
                              timeout=WAIT + limit_ms / 1000.0, capture_output=True, text=True)
        return done.returncode == 0

    def screenshot_until(self, ready, timeout=WAIT):
        """A screenshot of the whole screen for which ready(shot) holds, or the last one
        taken when time is up. A frame the host reports as painted reaches the X server a
        little later, so one shot taken at once may still show the frame before it."""
        deadline = time.monotonic() + timeout
        while True:
            shot = self.x.screenshot_rgb()
            if ready(shot) or time.monotonic() >= deadline:
                return shot

    def pixel(self, shot, origin, x, y):
        width, _, data = shot
        i = ((origin[1] + y) * width + origin[0] + x) * 3
        return tuple(data[i:i + 3])

    def close(self):
        self.program.stop(quit="quit")

    def remove(self):
        shutil.rmtree(self.dir, ignore_errors=True)
