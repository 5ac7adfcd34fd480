# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The start screen and the tell-a-friend dialog as a screen reader sees them, through
AT-SPI on a private D-Bus session: the drawn buttons are push buttons with their names
(string-table keys where the table has them, English defaults otherwise), their bounds on
the screen, the focused state the keyboard gives them and a press that works; the fields
are named by their labels. Skipped only where the accessibility bus cannot start."""
import os
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import atspi, bundle, httpserver, xserver  # noqa: E402

import screenrun  # noqa: E402
from test_screen_keys import wait_box  # noqa: E402
from test_screen_paint import skins, subscribe_beforehand  # noqa: E402


def nodes(tree, role=None):
    """Every node of the tree, depth first; only those of role when given."""
    out = [tree] if role is None or tree["role"] == role else []
    for child in tree["children"]:
        out += nodes(child, role)
    return out


def buttons(tree):
    return {n["name"]: n for n in nodes(tree, "push button")}


class Access(xserver.XServerTestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.work = self.tmp.name
        self.session = atspi.Session(self.x)
        self.session.start()  # skips when there is no accessibility bus
        self.addCleanup(self.session.stop)

    def tearDown(self):
        self.tmp.cleanup()

    def make(self, subscribed=False, strings=None, subscribe_url=None):
        spec = {"name": "Ab", "link_url": None, "subscribe_url": subscribe_url}
        spec.update(skins(self.work))
        if strings:
            spec["strings"] = dict(bundle.DEFAULT_STRINGS, **strings)
        b = bundle.make_bundle(os.path.join(self.work, "b"), manifest=spec)
        b.marker = os.path.join(self.work, "game-ran")
        b.add_script_game(body="#!/bin/sh\ntouch '%s'\n" % b.marker)
        if subscribed:
            subscribe_beforehand(b, spec["name"])
        return b

    def run_screen(self, b):
        s = screenrun.ScreenRun(self.x, b, env=self.session.env)
        s.env.pop("NO_AT_BRIDGE", None)  # the tests' common environment turns it off
        s.start()
        self.addCleanup(s.stop)
        s.wait_first_frame()
        return s

    def test_buttons_named_bounded_focused_and_play_pressed(self):
        b = self.make()
        s = self.run_screen(b)
        tree = self.session.tree(s.proc.pid)
        found = buttons(tree)
        self.assertEqual(sorted(found), sorted(["Play", "Visit the web site",
                                                "clifyhalsub text", "Subscribe"]))
        ox, oy = s.origin
        for name, bounds in [("Play", (236, 379, 222, 51)), ("Visit the web site", (24, 399, 209, 39)),
                             ("clifyhalsub text", (474, 385, 201, 12)),
                             ("Subscribe", (517, 397, 107, 35))]:
            with self.subTest(button=name):
                node = found[name]
                self.assertEqual(node["extents"], [ox + bounds[0], oy + bounds[1], bounds[2],
                                                   bounds[3]])
                self.assertEqual(node["actions"], ["click"])
                self.assertIn("focusable", node["states"])
                self.assertNotIn("focused", node["states"])
        # The sign-up box is a text field under the same window, with its name.
        fields = [n for n in nodes(tree, "text")]
        self.assertEqual([n["name"] for n in fields], ["Your e-mail address"])
        # The keyboard's focus is what the reader hears as focused.
        s.x.key("shift+Tab")  # from the sign-up box back onto the link
        s.wait_line(r"^vur: focus link$")
        self.assertIn("focused", buttons(self.session.tree(s.proc.pid))["Visit the web site"]["states"])
        # The already-subscribed text, pressed: its box, then the panel button's new name.
        self.assertEqual(self.session.press(s.proc.pid, "clifyhalsub text"), "ok")
        s.wait_line(r"^vur: key press joined$")
        s.dismiss(s.wait_other_window())
        s.wait_paint(state="s-")
        self.assertEqual(sorted(buttons(self.session.tree(s.proc.pid))),
                         ["Play", "Tell a friend", "Visit the web site"])
        self.assertEqual(self.session.press(s.proc.pid, "Play"), "ok")
        s.wait_line(r"^vur: key press play$")
        self.assertEqual(s.wait_exit(), 0)
        self.assertTrue(os.path.exists(b.marker))

    def test_names_from_the_string_table_and_the_dialog(self):
        strings = {"accplay": "Spielen", "acclink": "Netz", "acctellafriend": "Weitersagen",
                   "accsend": "Senden", "accdetails": "Mehr", "accclose": "Zu"}
        b = self.make(subscribed=True, strings=strings)
        s = self.run_screen(b)
        found = buttons(self.session.tree(s.proc.pid))
        self.assertEqual(sorted(found), ["Netz", "Spielen", "Weitersagen"])
        self.assertEqual(self.session.focus(s.proc.pid, "Weitersagen"), "ok")
        s.wait_line(r"^vur: focus panel$")
        self.assertIn("focused", buttons(self.session.tree(s.proc.pid))["Weitersagen"]["states"])
        self.assertEqual(self.session.press(s.proc.pid, "Weitersagen"), "ok")
        dialog = s.wait_other_window()
        tree = self.session.tree(s.proc.pid)
        self.assertTrue({"Senden", "Mehr", "Zu"} <= set(buttons(tree)))
        self.assertEqual([n["name"] for n in nodes(tree, "text")],
                         ["ynmae text", "yemail text", "fname text", "femail text"])
        dx, dy = s.client_origin(dialog)
        self.assertEqual(buttons(tree)["Zu"]["extents"], [dx + 185, dy + 230, 95, 27])
        # A box the dialog opens reads its caption and its text.
        self.assertEqual(self.session.press(s.proc.pid, "Mehr"), "ok")
        box = wait_box(s, dialog)
        alerts = nodes(self.session.tree(s.proc.pid), "alert")
        self.assertEqual(len(alerts), 1, alerts)
        self.assertEqual(alerts[0]["name"], "tellafrdetti text")
        self.assertEqual([n["name"] for n in nodes(alerts[0], "label")],
                         ["tellafrdetti text", "tellafrexp text"])
        s.dismiss(box)
        self.assertEqual(self.session.press(s.proc.pid, "Zu"), "ok")
        s.wait_window_gone(dialog)
        s.x.key("ctrl+w")
        self.assertEqual(s.wait_exit(), 0)
        self.assertFalse(os.path.exists(b.marker))

    def test_presses_are_refused_while_a_request_holds_the_input(self):
        server = httpserver.HttpServer()
        server.start()
        self.addCleanup(server.stop)
        gate = threading.Event()
        server.set_default(gate=gate)
        self.addCleanup(gate.set)
        b = self.make(subscribe_url=server.url("/sub?product=%%s&email=%%s"))
        s = self.run_screen(b)
        s.type_text("ann@example.com")
        self.assertEqual(self.session.press(s.proc.pid, "Subscribe"), "ok")
        server.wait_for_request()
        s.wait_line(r"^vur: key press panel$")
        # The request is under way: neither a second sign-up nor Play is taken. (The
        # bridge answers a press before it acts, so the answer does not tell.)
        self.session.press(s.proc.pid, "Subscribe")
        self.session.press(s.proc.pid, "Play")
        gate.set()
        s.dismiss(s.wait_other_window())
        s.wait_paint(state="s-")
        self.assertEqual(server.count(), 1)
        self.assertEqual(s.all_lines(r"^vur: key press "), ["vur: key press panel"])
        self.assertIsNone(s.proc.poll())
        s.x.key("ctrl+w")
        self.assertEqual(s.wait_exit(), 0)
        self.assertFalse(os.path.exists(b.marker))


if __name__ == "__main__":
    unittest.main()
