# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Tell a friend on the road, through the real launcher, on the display backend the
environment names (harness/display.py): a subscribed player presses the panel button, the
dialog opens, the player types the four fields, presses Send, the loopback server gets the
recommendation, a box says so, the player closes the dialog and then the screen."""
import os
import sys
import tempfile
import unittest
from urllib.parse import parse_qs

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "screens"))

from harness import bundle, display, gui  # noqa: E402
from harness.httpserver import HttpServer  # noqa: E402

import screenrun  # noqa: E402
from test_screen_paint import subscribe_beforehand  # noqa: E402

PANEL_BUTTON = (570, 412)
# In the dialog's content: the fields under their labels, the send and close buttons.
FIELDS = ((60, 36), (60, 86), (60, 136), (60, 186))
SEND = (50, 240)
CLOSE = (230, 240)


class TellAFriendRoad(display.DisplayCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.srv = HttpServer().start()
        self.addCleanup(self.srv.stop)

    def test_fields_typed_send_reaches_the_server_then_close(self):
        url = self.srv.url("/tell?n=%%s&p=%s&e=%%s&fn=%%s&fe=%%s")
        b = bundle.make_bundle(os.path.join(self.tmp.name, "b"),
                               manifest={"name": "Ab", "tell_a_friend_url": url})
        subscribe_beforehand(b, "Ab")
        self.x.move_pointer(0, 0)
        with screenrun.ScreenRun(self.x, b) as s:
            _, _, state = s.wait_first_frame()
            self.assertEqual(state, "s-")
            self.assertEqual(s.move(*PANEL_BUTTON), "0010")
            self.assertEqual(s.press(), "0010")
            dialog = s.wait_other_window()
            left, top = s.client_origin(dialog)
            for (x, y), text in zip(FIELDS, ("Ann", "ann@example.com", "Bob", "bob@example.org")):
                self.x.move_pointer(left + x, top + y)
                self.x.click(1)
                self.x.type_text(text)
            # Onto bare background first: the dialog may not hear of the first move out of
            # a field it was clicked in.
            self.x.move_pointer(left + 300, top + 20)
            self.x.move_pointer(left + SEND[0], top + SEND[1])
            self.x.click(1)
            request = self.srv.wait_for_request(timeout=screenrun.TIMEOUT)
            self.assertEqual(parse_qs(request.query, encoding="mac_roman"),
                             {"n": ["Ann"], "p": ["Ab"], "e": ["ann@example.com"],
                              "fn": ["Bob"], "fe": ["bob@example.org"]})
            box = gui.wait_until(lambda: [w for w in s.visible_windows() if w not in (s.window, dialog)],
                                 what="the box after sending")[0]
            s.dismiss(box)
            self.x.move_pointer(left + CLOSE[0], top + CLOSE[1])
            self.x.click(1)
            s.wait_window_gone(dialog)
            s.close_box()
            self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(self.srv.count(), 1)


if __name__ == "__main__":
    unittest.main()
