# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The start screen and the tell-a-friend dialog as a screen reader sees them, through
AT-SPI on a private D-Bus session: the drawn buttons are push buttons with their names
(string-table keys where the table has them, English defaults otherwise), their bounds on
the screen, the focused state the keyboard gives them and a press that works; the fields
are named by their labels; the focus event follows the ring on opening and whenever a box
or the dialog closes; nothing is sensitive while a request runs. Runs on the display
backend the environment names (harness/display.py); skipped only where the accessibility
bus cannot start."""
import os
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import atspi, bundle, display, httpserver  # noqa: E402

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


def screen_origin(s, window=None):
    """Where readers are told the window's content lies: its place on the screen under
    X11; under Wayland, where a client knows no global positions, the window's own
    corner."""
    if display.is_wayland():
        return (0, 0)
    return s.origin if window is None else s.client_origin(window)


def focused(tree):
    """(role, name) of every node that says it is focused."""
    return [(n["role"], n["name"]) for n in nodes(tree) if "focused" in n["states"]]


class Access(display.DisplayCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.work = self.tmp.name
        self.session = atspi.Session(self.x)
        self.addCleanup(self.session.stop)
        self.session.start()  # skips when there is no accessibility bus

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

    def run_screen(self, b, env=None):
        s = screenrun.ScreenRun(self.x, b, env=dict(self.session.env, **(env or {})))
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
        ox, oy = screen_origin(s)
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
        # Each child tells readers its own place among its parent's children.
        for parent in nodes(tree):
            self.assertEqual([c["index"] for c in parent["children"]],
                             list(range(len(parent["children"]))), parent["name"])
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
        dx, dy = screen_origin(s, dialog)
        self.assertEqual(buttons(tree)["Zu"]["extents"], [dx + 185, dy + 230, 95, 27])
        # A box the dialog opens reads its caption and its text.
        self.assertEqual(self.session.press(s.proc.pid, "Mehr"), "ok")
        box = wait_box(s, dialog)
        alerts = nodes(self.session.tree(s.proc.pid), "alert")
        self.assertEqual(len(alerts), 1, alerts)
        self.assertEqual(alerts[0]["name"], "tellafrdetti text")
        # (Under Wayland the toolkit draws the title bar itself: its empty subtitle is a
        # label too.)
        self.assertEqual([n["name"] for n in nodes(alerts[0], "label") if n["name"]],
                         ["tellafrdetti text", "tellafrexp text"])
        s.dismiss(box)
        self.assertEqual(self.session.press(s.proc.pid, "Zu"), "ok")
        s.wait_window_gone(dialog)
        s.x.key("ctrl+w")
        self.assertEqual(s.wait_exit(), 0)
        self.assertFalse(os.path.exists(b.marker))

    def test_the_focus_event_names_the_ringed_button_on_opening_and_after_each_close(self):
        heard = self.session.listen()
        b = self.make()
        s = self.run_screen(b)
        pid = s.proc.pid
        heard.wait_focus(pid, "Your e-mail address", role="text")  # the default focus
        tree = self.session.tree(pid)
        self.assertEqual(focused(tree), [("text", "Your e-mail address")])
        views = [n for n in nodes(tree, "panel") if n["name"] == "Ab"]
        self.assertEqual(len(views), 1, "the content view is a panel named by the product")
        self.assertEqual(sorted(buttons(views[0])), sorted(["Play", "Visit the web site",
                                                            "clifyhalsub text", "Subscribe"]))
        # Onto the panel button; its press with no address shows a box; once that closes
        # the reader is back on the button.
        s.x.key("Tab")
        heard.wait_focus(pid, "clifyhalsub text")
        s.x.key("Tab")
        heard.wait_focus(pid, "Subscribe")
        s.x.key("Return")
        s.dismiss(s.wait_other_window())
        heard.wait_focus(pid, "Subscribe")
        self.assertEqual(focused(self.session.tree(pid)), [("push button", "Subscribe")])
        # The already-subscribed text: its box, and the ring on what took its place.
        s.x.key("shift+Tab")
        heard.wait_focus(pid, "clifyhalsub text")
        s.x.key("Return")
        s.wait_line(r"^vur: key press joined$")
        s.dismiss(s.wait_other_window())
        s.wait_paint(state="s-")
        heard.wait_focus(pid, "Tell a friend")
        self.assertEqual(focused(self.session.tree(pid)), [("push button", "Tell a friend")])
        # The dialog is a dialog; Escape closes it and the reader is back on the button.
        s.x.key("Return")
        dialog = s.wait_other_window()
        tree = self.session.tree(pid)
        self.assertEqual([n["role"] for n in tree["children"]], ["frame", "dialog"])
        self.assertNotIn(("push button", "Tell a friend"), focused(tree))
        s.x.activate(dialog)
        s.x.key("Escape")
        s.wait_window_gone(dialog)
        heard.wait_focus(pid, "Tell a friend")
        self.assertEqual(focused(self.session.tree(pid)), [("push button", "Tell a friend")])
        s.x.key("ctrl+w")
        self.assertEqual(s.wait_exit(), 0)

    def test_a_subscribed_player_opens_the_screen_on_play(self):
        heard = self.session.listen()
        s = self.run_screen(self.make(subscribed=True))
        heard.wait_focus(s.proc.pid, "Play")
        self.assertEqual(focused(self.session.tree(s.proc.pid)), [("push button", "Play")])
        s.x.key("ctrl+w")
        self.assertEqual(s.wait_exit(), 0)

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
        # The request is under way: nothing says it can be used, and neither a second
        # sign-up nor Play is taken. (The bridge answers a press before it acts, so the
        # answer does not tell.)
        tree = self.session.tree(s.proc.pid)
        held = [n for n in nodes(tree) if n["role"] in ("push button", "text")]
        self.assertEqual(len(held), 5)
        for n in held:
            self.assertNotIn("sensitive", n["states"], n["name"])
        self.session.press(s.proc.pid, "Subscribe")
        self.session.press(s.proc.pid, "Play")
        gate.set()
        s.dismiss(s.wait_other_window())
        s.wait_paint(state="s-")
        for n in nodes(self.session.tree(s.proc.pid)):
            if n["role"] == "push button":
                self.assertIn("sensitive", n["states"], n["name"])
        self.assertEqual(server.count(), 1)
        self.assertEqual(s.all_lines(r"^vur: key press "), ["vur: key press panel"])
        self.assertIsNone(s.proc.poll())
        s.x.key("ctrl+w")
        self.assertEqual(s.wait_exit(), 0)
        self.assertFalse(os.path.exists(b.marker))


if __name__ == "__main__":
    unittest.main()
