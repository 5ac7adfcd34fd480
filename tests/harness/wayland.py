# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""A private headless Wayland compositor for one test, with our own virtual pointer and
keyboard, in the same shape as xserver.XServer so that a test runs on either backend.

The compositor refuses to run as root, so when the tests run as root (CI does, on a fresh
machine) it and every program under test run as an unprivileged user made here for the
purpose; its XDG_RUNTIME_DIR is a fresh folder of mode 0700 owned by that user. Files the
programs need (a bundle in a temporary folder) are handed over with share(); programs of
the build are copied into the session's own folder by program(), since the build tree may
lie where that user cannot reach.

Everything waits for an event (the compositor's socket, an answer of the input client, a
window in the compositor's tree) with a generous upper bound; nothing sleeps a fixed time.
"""
import fcntl
import glob
import json
import os
import pwd
import shutil
import subprocess
import tempfile

from harness import gui, xserver
from harness.started import Started

USER = "vurtest"
TIMEOUT = gui.DEFAULT_TIMEOUT

# Click to focus, as under openbox; no borders or title bars, so that a window's content
# is where the compositor put the window.
CONFIG = """\
xwayland disable
focus_follows_mouse no
default_border none
default_floating_border none
output * bg #000000 solid_color
"""

# Evdev key codes of the US layout, by the character typed without and with shift.
_ROWS = [(2, "1234567890-=", "!@#$%^&*()_+"), (16, "qwertyuiop[]", "QWERTYUIOP{}"),
         (30, "asdfghjkl;'", 'ASDFGHJKL:"'), (44, "zxcvbnm,./", "ZXCVBNM<>?")]
KEYS = {"`": (41, False), "~": (41, True), "\\": (43, False), "|": (43, True),
        " ": (57, False)}
for first, plain, shifted in _ROWS:
    for i, (p, s) in enumerate(zip(plain, shifted)):
        KEYS[p] = (first + i, False)
        KEYS[s] = (first + i, True)
# Other keys by the names xdotool gives them.
NAMED_KEYS = {
    "Return": 28, "Tab": 15, "BackSpace": 14, "Escape": 1, "Delete": 111, "Insert": 110,
    "space": 57, "Left": 105, "Up": 103, "Right": 106, "Down": 108, "Home": 102, "End": 107,
    "Prior": 104, "Next": 109, "F1": 59, "F4": 62, "F5": 63, "F12": 88,
    "KP_Insert": 82, "KP_End": 79, "KP_Prior": 73, "KP_Add": 78, "KP_Subtract": 74,
    "KP_Divide": 98, "KP_Enter": 96, "KP_Multiply": 55,
    "minus": 12, "equal": 13, "semicolon": 39, "comma": 51, "period": 52, "slash": 53,
    "grave": 41, "bracketleft": 26, "backslash": 43, "bracketright": 27, "apostrophe": 40,
    "shift": 42, "Shift_L": 42, "Shift_R": 54, "ctrl": 29, "Control_L": 29, "Control_R": 97,
    "alt": 56, "Alt_L": 56, "Alt_R": 100, "super": 125, "Super_L": 125, "Caps_Lock": 58,
}
SHIFT = 42


def _unprivileged_user():
    """(uid, gid) to run the compositor as: ourselves unless we are root."""
    if os.getuid() != 0:
        return os.getuid(), os.getgid()
    # Tests run in parallel: one of them makes the user, the others wait for it.
    with open(os.path.join(tempfile.gettempdir(), "vur-wayland-user.lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            entry = pwd.getpwnam(USER)
        except KeyError:
            subprocess.run(["useradd", "--system", "--no-create-home", "--shell",
                            "/usr/sbin/nologin", USER], check=True, capture_output=True)
            entry = pwd.getpwnam(USER)
    return entry.pw_uid, entry.pw_gid


class WaylandServer(Started):
    """with WaylandServer() as w: w.popen([...]); w.move_pointer(x, y); w.click()"""

    backend = "wayland"

    def __init__(self, pointer_only=False):
        self.pointer_only = pointer_only
        self.uid, self.gid = _unprivileged_user()
        self.runtime = None
        self.sway = None
        self.input = None
        self.env = None
        self.spawn_kw = {}
        self.size = None
        self.outputs = ["HEADLESS-1"]

    # --- the session -----------------------------------------------------------------

    def start(self):
        self.runtime = tempfile.mkdtemp(prefix="vur-wayland-")
        os.chmod(self.runtime, 0o700)
        os.chown(self.runtime, self.uid, self.gid)
        if os.getuid() == 0:
            self.spawn_kw = {"user": self.uid, "group": self.gid, "extra_groups": []}
        config = os.path.join(self.runtime, "sway.config")
        with open(config, "w") as f:
            f.write(CONFIG)
        os.chown(config, self.uid, self.gid)
        base = {k: v for k, v in os.environ.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SWAYSOCK", "XAUTHORITY")}
        base.update({"XDG_RUNTIME_DIR": self.runtime, "HOME": self.runtime,
                     "GSETTINGS_BACKEND": "memory", "NO_AT_BRIDGE": "1", "GDK_GL": "disable"})
        sway_env = dict(base, WLR_BACKENDS="headless", WLR_RENDERER="pixman",
                        WLR_LIBINPUT_NO_DEVICES="1")
        self.sway_log = open(os.path.join(self.runtime, "sway.log"), "w")
        self.sway = subprocess.Popen(["sway", "--config", config], env=sway_env, cwd=self.runtime,
                                     stdin=subprocess.DEVNULL, stdout=self.sway_log,
                                     stderr=subprocess.STDOUT, **self.spawn_kw)
        try:
            display = gui.wait_until(self._socket, TIMEOUT, "the compositor's socket")
            swaysock = gui.wait_until(self._ipc_socket, TIMEOUT, "the compositor's IPC socket")
            self.env = dict(base, WAYLAND_DISPLAY=display, SWAYSOCK=swaysock,
                            GDK_BACKEND="wayland")
            self._start_input()
        except BaseException:
            self.stop()
            raise

    def _socket(self):
        if self.sway.poll() is not None:
            raise RuntimeError("sway ended (status %s): %s" % (self.sway.returncode, self.log()))
        names = [os.path.basename(p) for p in glob.glob(os.path.join(self.runtime, "wayland-*"))
                 if not p.endswith(".lock")]
        return names[0] if names else None

    def _ipc_socket(self):
        found = glob.glob(os.path.join(self.runtime, "sway-ipc.*.sock"))
        if found and self._swaymsg_raw(["-t", "get_version"], found[0]).returncode == 0:
            return found[0]
        return None

    def _start_input(self):
        args = [self.program("wlinput")] + (["--pointer-only"] if self.pointer_only else [])
        self.input = gui.LineProgram(args, self.env, **self._line_kw())
        ready = self.input.take_until(lambda l: True)[-1].split()
        if ready[0] != "ready":
            raise RuntimeError("wlinput: %r" % ready)
        self.size = (int(ready[1]), int(ready[2]))

    def _line_kw(self):
        return {"spawn_kw": self.spawn_kw} if self.spawn_kw else {}

    def log(self):
        try:
            with open(os.path.join(self.runtime, "sway.log")) as f:
                return f.read()[-2000:]
        except OSError:
            return ""

    def stop(self):
        if self.input is not None:
            self.input.stop()
            self.input = None
        xserver.end_process(self.sway)
        self.sway = None
        if getattr(self, "sway_log", None):
            self.sway_log.close()
            self.sway_log = None
        if self.runtime:
            shutil.rmtree(self.runtime, ignore_errors=True)
            self.runtime = None

    # --- programs and files ------------------------------------------------------------

    def popen(self, args, **kw):
        kw.setdefault("env", self.env)
        return subprocess.Popen(args, **self.spawn_kw, **kw)

    def run(self, args, **kw):
        kw.setdefault("env", self.env)
        return subprocess.run(args, **self.spawn_kw, **kw)

    def share(self, path):
        """Makes a folder of the test (a bundle in a temporary folder) the session user's:
        owned by it, and every folder above it passable."""
        if os.getuid() != 0:
            return path
        for root, dirs, files in os.walk(path):
            for name in [root] + [os.path.join(root, n) for n in dirs + files]:
                os.lchown(name, self.uid, self.gid)
        parent = os.path.dirname(os.path.abspath(path))
        while parent != "/":
            mode = os.stat(parent).st_mode
            if not mode & 0o001:
                os.chmod(parent, mode | 0o001)
            parent = os.path.dirname(parent)
        return path

    def program(self, name):
        """A program of the build, copied where the session user may run it."""
        return self._copy(gui.bin_path(name), "bin")

    def share_file(self, path):
        """A file of the tree (an interface file), copied where the session user may read it."""
        return self._copy(path, "files")

    def _copy(self, path, folder):
        target = os.path.join(self.runtime, folder, os.path.basename(path))
        if not os.path.exists(target):
            os.makedirs(os.path.dirname(target), exist_ok=True)
            os.chown(os.path.dirname(target), self.uid, self.gid)
            shutil.copy2(path, target)
            os.chown(target, self.uid, self.gid)
        return target

    # --- the compositor's view -----------------------------------------------------------

    def _swaymsg_raw(self, args, sock):
        env = dict(self.env or {}, SWAYSOCK=sock, XDG_RUNTIME_DIR=self.runtime)
        return subprocess.run(["swaymsg", "-s", sock] + args, env=env, capture_output=True,
                              text=True, timeout=TIMEOUT, **self.spawn_kw)

    def swaymsg(self, *args):
        r = self._swaymsg_raw(list(args), self.env["SWAYSOCK"])
        if r.returncode != 0:
            raise RuntimeError("swaymsg %s: %s %s" % (" ".join(args), r.stdout, r.stderr))
        return r.stdout

    def set_outputs(self, outputs):
        """The compositor's outputs as (width, height, scale) in device pixels (None keeps
        the mode): the first is HEADLESS-1, the others are created beside it. Their names,
        in that order, go to self.outputs."""
        names = []
        for i, (width, height, scale) in enumerate(outputs):
            if i == 0:
                name = "HEADLESS-1"
            else:
                before = {o["name"] for o in json.loads(self.swaymsg("-t", "get_outputs"))}
                self.swaymsg("create_output")
                name = [o["name"] for o in json.loads(self.swaymsg("-t", "get_outputs"))
                        if o["name"] not in before][0]
            mode = " mode %dx%d" % (width, height) if width else ""
            self.swaymsg("output %s%s scale %s" % (name, mode, scale or 1))
            names.append(name)
        self.outputs = names

    def output(self, name):
        """The compositor's description of one output (rect, scale, ...)."""
        return [o for o in json.loads(self.swaymsg("-t", "get_outputs")) if o["name"] == name][0]

    def windows(self):
        """Every mapped toplevel as a dict: id, pid, name, content (x, y, w, h), focused."""
        tree = json.loads(self.swaymsg("-t", "get_tree", "-r"))
        found = []

        def walk(node):
            if node.get("pid") and node.get("visible", True):
                r, w = node["rect"], node["window_rect"]
                found.append({"id": node["id"], "pid": node["pid"], "name": node.get("name"),
                              "content": (r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"]),
                              "focused": node.get("focused", False)})
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(tree)
        return found

    def window(self, window_id):
        for w in self.windows():
            if w["id"] == window_id:
                return w
        return None

    def windows_of(self, pid):
        return [w["id"] for w in self.windows() if w["pid"] == pid]

    def windows_named(self, name):
        return [w["id"] for w in self.windows() if w["name"] == name]

    def window_name(self, window_id):
        w = self.window(window_id)
        return w["name"] if w else None

    def content_origin(self, window_id):
        """Where the window's content is; waits until the compositor has settled it (two
        readings in a row agree), since a new window is placed in more than one step."""
        last = [None]

        def settled():
            w = self.window(window_id)
            now = w["content"] if w else None
            stable = now is not None and now == last[0] and now[2] > 0
            last[0] = now
            return now[:2] if stable else None
        return gui.wait_until(settled, TIMEOUT, "window %s placed" % window_id)

    def activate(self, window_id):
        self.swaymsg("[con_id=%d] focus" % window_id)
        gui.wait_until(lambda: (self.window(window_id) or {}).get("focused"), TIMEOUT,
                       "window %d focused" % window_id)

    def close(self, window_id):
        """Asks the window to close, as its close box does."""
        self.swaymsg("[con_id=%d] kill" % window_id)

    def active_window(self):
        for w in self.windows():
            if w["focused"]:
                return w["id"]
        return None

    def screenshot_rgb(self):
        out = subprocess.run(["grim", "-t", "ppm", "-"], env=self.env, capture_output=True,
                             check=True, timeout=TIMEOUT, **self.spawn_kw).stdout
        return xserver.parse_ppm(out)

    # --- input -------------------------------------------------------------------------

    def input_command(self, text):
        self.input.send(text)
        answer = self.input.take_until(lambda l: l == "ok" or l.startswith("error"))[-1]
        if answer != "ok":
            raise AssertionError("wlinput %r: %s" % (text, answer))

    def move_pointer(self, x, y):
        self.input_command("move %d %d" % (x, y))

    def click(self, button=1, count=1, spacing_ms=60):
        self.input_command("click %d %d %d" % (button, count, spacing_ms))

    def xdotool_actions(self, *args):
        """The xdotool commands the probe tests chain (mousemove X Y, click [--repeat N]
        [--delay MS] B, mousedown B, mouseup B, keydown K, keyup K, key K), done here."""
        args = [str(a) for a in args]
        i = 0
        while i < len(args):
            verb = args[i]
            if verb == "mousemove":
                self.move_pointer(int(args[i + 1]), int(args[i + 2]))
                i += 3
            elif verb == "click":
                count, delay, i = 1, 60, i + 1
                while args[i].startswith("--"):
                    if args[i] == "--repeat":
                        count = int(args[i + 1])
                    elif args[i] == "--delay":
                        delay = int(args[i + 1])
                    i += 2
                self.click(int(args[i]), count, delay)
                i += 1
            elif verb in ("mousedown", "mouseup"):
                self.button(int(args[i + 1]), verb == "mousedown")
                i += 2
            elif verb in ("key", "keydown", "keyup"):
                self.keys(verb, args[i + 1])
                i += 2
            else:
                raise ValueError("no Wayland form of xdotool's %r" % verb)

    def button(self, button, down):
        self.input_command("button %d %s" % (button, "down" if down else "up"))

    def key_code(self, code, down):
        self.input_command("key %d %s" % (code, "down" if down else "up"))

    def key(self, combo):
        """A key with modifiers, written as xdotool does: "Return", "shift+Tab"."""
        codes = [NAMED_KEYS.get(k) or KEYS[k.lower()][0] for k in combo.split("+")]
        for code in codes:
            self.key_code(code, True)
        for code in reversed(codes):
            self.key_code(code, False)

    def keys(self, *actions):
        """Key actions as xdotool takes them: "key", NAME / "keydown", NAME / "keyup", NAME."""
        for verb, name in zip(actions[::2], actions[1::2]):
            code = NAMED_KEYS.get(name) or KEYS[name][0]
            if verb in ("key", "keydown"):
                self.key_code(code, True)
            if verb in ("key", "keyup"):
                self.key_code(code, False)

    def type_text(self, text):
        for ch in text:
            code, shifted = KEYS[ch]
            if shifted:
                self.key_code(SHIFT, True)
            self.key_code(code, True)
            self.key_code(code, False)
            if shifted:
                self.key_code(SHIFT, False)
