# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The start screen's flows against a real loopback server and a private XDG_CONFIG_HOME:
sign-up, the already-subscribed text, the panel button once subscribed (tell-a-friend
dialog or the not-available box), Play, the close box, a picture that does not decode,
and the window itself (title, fixed size, centred)."""
import os
import re
import signal
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import bundle  # noqa: E402

import composition  # noqa: E402
import screencase  # noqa: E402
import screenrun  # noqa: E402
from test_screen_paint import skins  # noqa: E402

PLAY = (350, 405)
PANEL_BUTTON = (570, 412)
JOINED_TEXT = (570, 391)


def preferences(b):
    path = os.path.join(b.config_home, "vur", "preferences")
    if not os.path.exists(path):
        return ""
    with open(path) as f:
        return f.read()


class Flows(screencase.ScreenTestCase):
    def assertSubscribedFrame(self, s, frame, flags="0000"):
        bad = composition.mismatches(s.render(frame), subscribed=True, flags=flags)
        self.assertFalse(bad, composition.report(bad))

    def close_tell_a_friend(self, s, dialog):
        """Presses the dialog's own close button (its zone: x 186-279, y 231-252)."""
        x, y = s.client_origin(dialog)
        s.xdo("mousemove", "--sync", x + 220, y + 240)
        s.xdo("mousemove", "--sync", x + 230, y + 241)
        s.xdo("click", "1")
        s.wait_window_gone(dialog)

    def wait_typed_text_shows(self, s):
        """The typed text is drawn in the edit box, dark on its light ground."""
        deadline = time.monotonic() + screenrun.TIMEOUT
        while time.monotonic() < deadline:
            shot = s.screenshot()
            dark = [1 for y in range(361, 375) for x in range(473, 669)
                    if max(shot.at(x, y)) < 90]
            light = [1 for y in range(361, 375) for x in range(473, 669)
                     if min(shot.at(x, y)) > 230]
            if len(dark) > 30 and len(light) > 1000:
                return
        self.fail("the typed address does not show in the edit box")

    def test_sign_up_then_the_next_run_opens_subscribed(self):
        b = self.make()
        with screenrun.ScreenRun(self.x, b) as s:
            _, _, state = s.wait_first_frame()
            self.assertEqual(state, "-e")
            s.type_text("ann@example.com")  # the edit box has the focus from the start
            self.wait_typed_text_shows(s)
            self.assertEqual(s.move(*PANEL_BUTTON), "0010")
            self.assertEqual(s.press(), "0010")
            request = self.server.wait_for_request()
            self.assertEqual(request.target, "/sub?product=Ab&email=ann%40example.com")
            box = s.wait_other_window()
            # Until the box is dismissed nothing has changed.
            self.assertEqual(s.all_lines(r"^vur: paint \d+ \S+ s"), [])
            self.assertNotIn("VUR_Ab_subscribed", preferences(b))
            s.dismiss(box)
            # The pointer is still over the panel button, so its highlight stays.
            frame, flags, _ = s.wait_paint(state="s-")
            self.assertEqual(flags, "0010")
            self.assertSubscribedFrame(s, frame, flags)
            self.assertIn("VUR_Ab_subscribed", preferences(b))
            # From now on the same button recommends the game.
            self.assertEqual(s.press(), "0010")
            dialog = s.wait_other_window()
            self.assertEqual(s.window_name(dialog), "tellafabg text")
            self.close_tell_a_friend(s, dialog)
            s.close_box()
            self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(self.server.count(), 1)

        with screenrun.ScreenRun(self.x, b) as s:
            frame, _, state = s.wait_first_frame()
            self.assertEqual(state, "s-")
            self.assertSubscribedFrame(s, frame)
            self.assertEqual(s.all_lines(r"^vur: edit box"), [])
            self.assertEqual(s.move(570, 390), "0000")
            s.close_box()
            self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(self.server.count(), 1)
        self.assertFalse(os.path.exists(b.marker))

    def test_keys_typed_before_the_real_box_exists_all_reach_it(self):
        """The box is made after the first frame; held back here until the test says go,
        the keys typed meanwhile are held and handed to it in order. Enter, typed after
        them, presses Subscribe: released first, or while the box is still held back
        (the press acts at once and makes the box for it)."""
        text = "ann@example.com"
        for released_first in (True, False):
            with self.subTest(released_first=released_first):
                b = self.make()
                env = {"VUR_HOLD_EDIT_BOX": "1"}
                with screenrun.ScreenRun(self.x, b, env=env) as s:
                    _, _, state = s.wait_first_frame()
                    self.assertEqual(state, "-e")
                    self.assertEqual(s.all_lines(r"^vur: focus "), ["vur: focus signup"])
                    s.type_text(text)
                    for c in text:  # each key reached the screen while the box was held
                        s.wait_line(r"^vur: char %d$" % ord(c))
                    self.assertEqual(s.all_lines(r"^vur: real edit box"), [])
                    if released_first:
                        os.kill(s.proc.pid, signal.SIGUSR1)
                        s.wait_line(r"^vur: real edit box \d+$")
                    s.x.key("Return")
                    request = self.server.wait_for_request()
                    self.assertEqual(request.target, "/sub?product=Ab&email=ann%40example.com")
                    s.dismiss(s.wait_other_window())
                    s.close_box()
                    self.assertEqual(s.wait_exit(), 0)
                self.assertEqual(self.server.count(), 1)
                self.server.clear()

    def test_already_subscribed_text_thanks_and_sends_nothing(self):
        b = self.make()
        with screenrun.ScreenRun(self.x, b) as s:
            s.wait_first_frame()
            self.assertEqual(s.move(*JOINED_TEXT), "0001")
            self.assertEqual(s.press(), "0001")
            s.wait_line(r"^vur: box thx text \| thxfjnew text$")
            box = s.wait_other_window()
            self.assertEqual(s.all_lines(r"^vur: paint \d+ \S+ s"), [])
            s.dismiss(box)
            frame, flags, _ = s.wait_paint(state="s-")
            self.assertSubscribedFrame(s, frame, flags)
            self.assertIn("VUR_Ab_subscribed", preferences(b))
            s.close_box()
            self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(self.server.count(), 0)

    def test_panel_button_subscribes_while_the_box_is_there_even_without_tell_a_friend(self):
        b = self.make(no_tell_a_friend=True)
        with screenrun.ScreenRun(self.x, b) as s:
            s.wait_first_frame()
            self.assertEqual(s.move(*PANEL_BUTTON), "0010")
            s.press()
            box = s.wait_other_window()  # the sign-up's own box: the address is empty
            self.assertEqual(s.all_lines(r"^vur: box "), [])
            s.dismiss(box)
            self.assertEqual(self.server.count(), 0)

    def test_panel_button_when_subscribed_opens_the_tell_a_friend_dialog(self):
        b = self.make(subscribed=True)
        with screenrun.ScreenRun(self.x, b) as s:
            s.wait_first_frame()
            self.assertEqual(s.move(*PANEL_BUTTON), "0010")
            s.press()
            dialog = s.wait_other_window()
            self.assertEqual(s.window_name(dialog), "tellafabg text")
            self.assertEqual(s.all_lines(r"^vur: box "), [])
            self.close_tell_a_friend(s, dialog)
            # Back on the screen, which goes on working.
            self.assertEqual(s.move(*PLAY), "1000")
            self.assertEqual(s.press(), "1000")
            self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(self.server.count(), 0)
        self.assertTrue(os.path.exists(b.marker))

    def test_not_available_box_names_tessa_marlo(self):
        cases = [
            ("Sorry %%s, not here.", "Sorry Tessa Marlo, not here."),
            ("Hi %s!", "Hi Tessa Marlo!"),
            ("100%% sure, %%s", "100% sure, Tessa Marlo"),
            ("No name in this one.", "No name in this one."),
        ]
        for template, shown in cases:
            with self.subTest(template=template):
                strings = dict(bundle.DEFAULT_STRINGS, wesorryfnavb=template)
                b = self.make(subscribed=True, no_tell_a_friend=True, strings=strings)
                with screenrun.ScreenRun(self.x, b) as s:
                    s.wait_first_frame()
                    self.assertEqual(s.move(*PANEL_BUTTON), "0010")
                    s.press()
                    s.wait_line(r"^vur: box fnaval text \| %s$" % re.escape(shown))
                    box = s.wait_other_window()
                    s.dismiss(box)
                    # Back on the screen, which still works.
                    self.assertEqual(s.move(*PLAY), "1000")
                    s.press()
                    self.assertEqual(s.wait_exit(), 0)
                self.assertTrue(os.path.exists(b.marker))

    def test_play_with_a_typed_address_sends_nothing_and_starts_the_game(self):
        b = self.make()
        with screenrun.ScreenRun(self.x, b) as s:
            s.wait_first_frame()
            s.type_text("bob@example.com")
            self.wait_typed_text_shows(s)
            self.assertEqual(s.move(*PLAY), "1000")
            self.assertEqual(s.press(), "1000")
            self.assertEqual(s.wait_exit(), 0)
        self.assertTrue(os.path.exists(b.marker))
        self.assertEqual(self.server.count(), 0)
        self.assertNotIn("subscribed", preferences(b))

    def test_close_box_exits_without_the_game(self):
        b = self.make()
        with screenrun.ScreenRun(self.x, b) as s:
            s.wait_first_frame()
            s.close_box()
            self.assertEqual(s.wait_exit(), 0)
        self.assertFalse(os.path.exists(b.marker))

    def test_a_picture_that_does_not_decode(self):
        good = skins(self.work)
        cases = [("lower", {"lower": b"not a picture at all"}, 300, 450),
                 ("upper", {"upper": b"\x89PNG but not really"}, 0, 300)]
        for which, pictures, top, bottom in cases:
            with self.subTest(broken=which):
                b = self.make(**dict(good, **pictures))
                with screenrun.ScreenRun(self.x, b) as s:
                    frame, _, _ = s.wait_first_frame()
                    image = s.render(frame)
                    # The picture that did decode is drawn as ever where it alone shows.
                    rows = range(0, 300) if which == "lower" else range(300, 330)
                    bad = [(x, y) for y in rows for x in range(700)
                           if composition.expected(x, y) is not None and
                           image.at(x, y) != composition.expected(x, y)]
                    self.assertEqual(bad[:5], [])
                    self.assertEqual(s.move(*PLAY), "1000")
                    self.assertEqual(s.press(), "1000")
                    self.assertEqual(s.wait_exit(), 0)
                self.assertTrue(os.path.exists(b.marker))

    def test_no_interface_file_shows_nothing_and_starts_no_game(self):
        b = self.make()
        os.remove(os.path.join(b.resources, "VUR.ui"))
        env = dict(self.x.env, XDG_CONFIG_HOME=b.config_home, VUR_REPORT_ORIGIN="1")
        done = subprocess.run([b.vur], env=env, capture_output=True, text=True,
                              timeout=screenrun.TIMEOUT)
        self.assertEqual(done.returncode, 0)
        self.assertNotIn("vur: paint", done.stdout)
        self.assertFalse(os.path.exists(b.marker))

    def window_facts(self, s):
        info = s.x.run(["xwininfo", "-id", str(s.window)], capture_output=True,
                       text=True).stdout
        hints = s.x.run(["xprop", "-id", str(s.window), "WM_NORMAL_HINTS"],
                        capture_output=True, text=True).stdout
        return info, hints

    def test_window_title_fixed_size_and_centred(self):
        for name, title in (("Ab", "Ab"), (None, "vur")):
            with self.subTest(name=name):
                b = self.make(name=name)
                with screenrun.ScreenRun(self.x, b) as s:
                    s.wait_first_frame()
                    self.assertEqual(s.window_name(s.window), title)
                    info, hints = self.window_facts(s)
                    self.assertIn("Width: 700", info)
                    self.assertIn("Height: 450", info)
                    self.assertIn("minimum size: 700 by 450", hints)
                    self.assertIn("maximum size: 700 by 450", hints)
                    # Centred on the 1280x1024 screen (the frame's title bar aside).
                    x, y = s.origin
                    self.assertLessEqual(abs(x + 350 - 640), 2)
                    self.assertLessEqual(abs(y + 225 - 512), 30)
                    s.close_box()
                    self.assertEqual(s.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
