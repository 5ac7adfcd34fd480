# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The display backend a GUI test runs on, chosen by the environment: VUR_DISPLAY_BACKEND
is "x11" (Xvfb and openbox, the default) or "wayland" (headless sway). The same test code
runs on both; ctest registers the road tests once per backend.

    with display.open_display() as d:      # an xserver.XServer or a wayland.WaylandServer
        proc = d.popen([...])
        d.move_pointer(x, y); d.click()
"""
import os
import unittest

from harness import wayland, xserver


def backend():
    return os.environ.get("VUR_DISPLAY_BACKEND", "x11")


def is_wayland():
    return backend() == "wayland"


def open_display(**kw):
    """A started display of the chosen backend; wm (X11 only) and pointer_only (Wayland
    only) are passed on where they mean something."""
    if is_wayland():
        d = wayland.WaylandServer(pointer_only=kw.get("pointer_only", False))
    else:
        d = xserver.XServer(wm=kw.get("wm", True))
    d.start()
    return d


class _Started:
    def __init__(self, d):
        self.d = d

    def __enter__(self):
        return self.d

    def __exit__(self, *exc):
        self.d.stop()


def session(**kw):
    """with display.session() as d: ... ; the display ends with the block."""
    return _Started(open_display(**kw))


def skip_unless_available():
    """A class decorator: skips where the chosen backend's programs are missing."""
    if is_wayland():
        return unittest.skipUnless(wayland.have_tools(), "sway, swaymsg or grim is missing")
    return unittest.skipUnless(xserver.have_tools("Xvfb", "xdotool"), "Xvfb or xdotool is missing")


class DisplayTestCase(unittest.TestCase):
    """A test class whose tests share one display of the chosen backend (self.x)."""

    wm = True
    pointer_only = False

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.x = open_display(wm=cls.wm, pointer_only=cls.pointer_only)
        cls.addClassCleanup(cls.x.stop)
