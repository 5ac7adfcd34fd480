# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""A sign-up request the player ends while it waits on a server that answers only after
5 s: a close (the window manager's close, Ctrl+W) cuts the transfer and closes the screen
at once, Escape in the sign-up box cuts it and leaves the screen open; either way no box
shows and nothing is recorded. Escape in the tell-a-friend dialog during its send cuts it
and closes the dialog, as Escape does there. Runs on the display backend the environment names
(harness/display.py)."""
import os
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import bundle, display, httpserver  # noqa: E402

import screenrun  # noqa: E402
from test_screen_paint import skins, subscribe_beforehand  # noqa: E402

DELAY = 5.0  # the server's answer comes this long after the request


class Cancel(display.DisplayCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.server = httpserver.HttpServer().start()
        self.addCleanup(self.server.stop)
        self.server.set("/sub", delay=DELAY)
        self.server.set("/taf", delay=DELAY)

    def make(self, name, subscribed=False):
        spec = {"name": "Ab", "link_url": None,
                "subscribe_url": self.server.url("/sub?product=%%s&email=%%s"),
                "tell_a_friend_url": self.server.url("/taf?from=%%s&p=%s&m=%%s&to=%%s&tm=%%s")}
        spec.update(skins(self.tmp.name))
        b = bundle.make_bundle(os.path.join(self.tmp.name, name), manifest=spec)
        if subscribed:
            subscribe_beforehand(b, "Ab")
        return b

    def start_request(self, s):
        """Enter in the sign-up box; returns once the server holds the request."""
        s.type_text("ann@example.com")
        s.x.key("Return")
        s.wait_line(r"^vur: key press panel$")
        self.server.wait_for_request()
        return time.monotonic()

    def assertNothingRecorded(self, b):
        self.assertFalse(os.path.exists(os.path.join(b.config_home, "vur", "preferences")))

    def test_a_close_during_the_request_cuts_it_and_the_screen_closes_at_once(self):
        for how in ("close box", "ctrl+w"):
            with self.subTest(how=how):
                self.server.clear()
                b = self.make(how.replace(" ", "-"))
                with screenrun.ScreenRun(self.x, b) as s:
                    s.wait_first_frame()
                    asked = self.start_request(s)
                    if how == "close box":
                        s.close_box()
                    else:
                        s.x.key("ctrl+w")
                    # A box would wait to be dismissed: an exit before the answer shows none.
                    self.assertEqual(s.wait_exit(), 0)
                    self.assertLess(time.monotonic() - asked, DELAY)
                self.assertEqual(self.server.wait_for_cut().target,
                                 "/sub?product=Ab&email=ann%40example.com")
                self.assertEqual(self.server.count(), 1)
                self.assertNothingRecorded(b)
                self.server._cuts.clear()

    def test_escape_in_the_box_during_the_request_cuts_it_and_the_screen_stays(self):
        b = self.make("escape")
        with screenrun.ScreenRun(self.x, b) as s:
            s.wait_first_frame()
            asked = self.start_request(s)
            s.x.key("Escape")
            self.server.wait_for_cut()
            self.assertLess(time.monotonic() - asked, DELAY)
            # The screen answers the pointer again, with no box over it, and still offers
            # the sign-up.
            self.assertEqual(s.move(350, 405), "1000")
            self.assertEqual(s.visible_windows(), [s.window])
            self.assertIsNone(s.proc.poll())
            self.assertNothingRecorded(b)
            s.x.key("ctrl+w")
            self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(self.server.count(), 1)

    def test_escape_in_the_dialog_during_its_send_cuts_it_and_closes_the_dialog(self):
        b = self.make("dialog", subscribed=True)
        with screenrun.ScreenRun(self.x, b) as s:
            s.wait_first_frame()
            s.x.key("shift+Tab")  # from Play onto the panel button
            s.wait_line(r"^vur: focus panel$")
            s.x.key("Return")
            dialog = s.wait_other_window()
            s.x.activate(dialog)
            s.type_into_fields(["Ann", "ann@example.com", "Bob", "bob@example.com"])
            s.x.key("Return")  # Enter in the last field sends
            self.server.wait_for_request()
            asked = time.monotonic()
            s.x.key("Escape")
            s.wait_window_gone(dialog)
            self.server.wait_for_cut()
            self.assertLess(time.monotonic() - asked, DELAY)
            # Back on the screen, still open, with no box over it.
            self.assertEqual(s.visible_windows(), [s.window])
            self.assertIsNone(s.proc.poll())
            s.x.key("ctrl+w")
            self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(self.server.count(), 1)


if __name__ == "__main__":
    unittest.main()
