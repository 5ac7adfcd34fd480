# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The start screen behind another program's window: while that window is active, the
pointer moving over the screen and over Play tells the screen nothing; the first click on
the screen only brings it to the front (the press, if it is told at all, finds no hover
flag set), and only then do hover and Play work. Runs on the display backend the
environment names (harness/display.py)."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import bundle, display, gui  # noqa: E402

import screenrun  # noqa: E402

PROBE_UI = gui.source_path("tests", "winlayer", "probe.ui")


class FrontGate(display.DisplayCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)

    def test_another_program_in_front_stops_the_pointer_and_the_first_click_activates(self):
        b = bundle.make_bundle(os.path.join(self.tmp.name, "b"), manifest={})
        marker = os.path.join(self.tmp.name, "game-ran")
        b.add_script_game(body="#!/bin/sh\ntouch '%s'\n" % marker)
        with screenrun.ScreenRun(self.x, b) as s:
            s.wait_first_frame()
            self.assertEqual(s.move(350, 150), "0000")
            with gui.Probe(self.x, PROBE_UI, "Resizable") as other:
                # Out of the screen's way (a tiling compositor puts it under the floating
                # screen by itself).
                other.command("moveresize 900 800 200 100", "MOVERESIZED")
                gui.wait_until(lambda: display.is_wayland() or
                               self.x.content_origin(other.window)[0] >= 800, what="other placed")
                self.x.activate(other.window)
                before = len(s.all_lines(r"^vur: (move|press)"))
                self.x.move_pointer(s.origin[0] + 350, s.origin[1] + 405)
                self.x.click(1)
                gui.wait_until(lambda: self.x.active_window() == s.window,
                               what="the screen brought to the front by the click")
                # The next move is told; before it came no move onto Play, and the press
                # that brought the screen to the front acted on no flag. The move goes far
                # enough that the next press is no double click.
                self.assertEqual(s.move(440, 425), "1000")
                told = s.all_lines(r"^vur: (move|press)")[before:]
                self.assertIn(told, (["vur: move 440 425 1000 -e"],
                                     ["vur: press 0000 -e", "vur: move 440 425 1000 -e"]))
                self.assertFalse(os.path.exists(marker))
                self.assertEqual(s.press(), "1000")
                self.assertEqual(s.wait_exit(), 0)
        self.assertTrue(os.path.exists(marker))


if __name__ == "__main__":
    unittest.main()
