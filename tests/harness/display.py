# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The one display fixture of the GUI tests, X11 or Wayland.

    with display.session(backend="x11", wm=True) as d:   # one display for a block
        proc = d.popen([...])          # a child in the display's environment (d.env)
        d.move_pointer(x, y); d.click(); d.key("Tab"); d.type_text("a@b.c")
        width, height, rgb = d.screenshot_rgb()

    class Zones(display.DisplayCase):                  # one display for a test class
        ui = "probe.ui"                                # optional: and a probe window on it

The display is an xserver.XServer (Xvfb, with openbox unless wm is False) or a
wayland.WaylandServer (headless sway); both give the same calls. backend None is the one
the environment names: VUR_DISPLAY_BACKEND is "x11" (the default) or "wayland", so the
same test code runs on both and ctest registers the road tests once per backend. A test
that needs one backend's own tools names that backend.

Every start waits for its event (the server's display number, the window manager's mark,
the compositor's sockets, the input client's first line); nothing sleeps a fixed time.
"""
import os
import shutil
import unittest

from harness import gui, wayland, xserver

# What each backend needs on the machine, besides what a test names.
TOOLS = {"x11": ("Xvfb", "xdotool"), "wayland": ("sway", "swaymsg", "grim")}
WM_TOOLS = ("openbox", "xprop")


def backend():
    return os.environ.get("VUR_DISPLAY_BACKEND", "x11")


def is_wayland():
    return backend() == "wayland"


def _chosen(name):
    name = name or backend()
    if name not in TOOLS:
        raise ValueError("no display backend %r" % name)
    return name


def missing_tools(backend=None, tools=(), wm=True):
    """The programs a session of backend (with the extra tools) needs and cannot find."""
    name = _chosen(backend)
    needed = TOOLS[name] + (WM_TOOLS if name == "x11" and wm else ()) + tuple(tools)
    return [t for t in needed if not shutil.which(t)]


def available(backend=None, tools=(), wm=True):
    return not missing_tools(backend, tools, wm)


def skip_unless_available(backend=None, tools=(), wm=True):
    """A decorator: skips the test or class where the backend's programs are missing."""
    missing = missing_tools(backend, tools, wm)
    return unittest.skipIf(missing, "needs " + ", ".join(missing))


def open_display(backend=None, wm=True, pointer_only=False, size=None, scale=None,
                 outputs=None):
    """A started display; the caller stops it (session() does so for a block).

    wm: openbox on the X server (the compositor is its own window manager).
    pointer_only: the Wayland input client offers a pointer and no keyboard.
    size: (width, height) of the X screen.
    scale: device pixels per point: GDK_SCALE for the programs on X11, the first output's
        scale on Wayland.
    outputs: Wayland only, the compositor's outputs as (width, height, scale) in device
        pixels, the first one HEADLESS-1, the others created; their names in d.outputs."""
    name = _chosen(backend)
    if name == "wayland":
        d = wayland.WaylandServer(pointer_only=pointer_only)
    else:
        if outputs:
            raise ValueError("the X server has one screen: give size and scale")
        d = xserver.XServer(wm=wm, **({"width": size[0], "height": size[1]} if size else {}))
    d.start()
    try:
        if name == "wayland" and (outputs or scale):
            d.set_outputs(outputs or [(None, None, scale)])
        elif scale:
            d.env["GDK_SCALE"] = str(scale)
    except BaseException:
        d.stop()
        raise
    return d


class _Session:
    def __init__(self, kw):
        self.kw = kw

    def __enter__(self):
        self.d = open_display(**self.kw)
        return self.d

    def __exit__(self, *exc):
        self.d.stop()


def session(**kw):
    """with display.session(...) as d: ... ; the display ends with the block. Takes
    open_display's arguments."""
    return _Session(kw)


class DisplayCase(unittest.TestCase):
    """Tests of a class sharing one display (self.x), opened with the class's settings
    below, and skipped where its programs are missing. With ui set, they also share one
    probe (self.p, gui.Probe) showing `window` of that interface file, made active."""

    backend = None
    wm = True
    pointer_only = False
    size = None
    tools = ()
    ui = None
    window = "VUR"
    probe_options = ()

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        missing = missing_tools(cls.backend, cls.tools, cls.wm)
        if missing:
            raise unittest.SkipTest("needs " + ", ".join(missing))
        cls.x = open_display(backend=cls.backend, wm=cls.wm, pointer_only=cls.pointer_only,
                             size=cls.size)
        cls.addClassCleanup(cls.x.stop)
        if cls.ui is not None:
            cls.p = gui.Probe(cls.x, cls.ui, cls.window, *cls.probe_options)
            cls.addClassCleanup(cls.p.stop)  # class cleanups run last first: before the display
            cls.p.activate()
