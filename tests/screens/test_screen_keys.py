# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The start screen and the tell-a-friend dialog by keyboard alone, with real key input
(xdotool) under Xvfb + openbox: the Tab order and its ring, drawn in the light colour at
exact pixels; Enter and Space pressing drawn buttons as the pointer does; Enter in the
sign-up box; Escape in the dialog and Ctrl+W on the screen closing them."""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import xserver  # noqa: E402

import screencase  # noqa: E402
import screenrun  # noqa: E402

RING = (255, 255, 175)  # 0xafffff, the skin's light yellow: the ring's inner line
DARK = (0, 0, 0)  # its outer line

# What each item's ring goes round (left, top, right, bottom; exclusive ends).
BOUNDS = {
    "play": (236, 379, 458, 430),
    "link": (24, 399, 233, 438),
    "signup": (471, 360, 671, 376),
    "joined": (474, 385, 675, 397),
    "panel": (517, 397, 624, 432),
}


def ring_pixels(bounds):
    """Points on the two-pixel frame just outside bounds: corners and mid-edges, each with
    the colour of its line (the outer one dark, the inner one light)."""
    l, t, r, b = bounds
    mx, my = (l + r) // 2, (t + b) // 2
    points = [(l - 2, t - 2), (r + 1, t - 1), (l - 1, b + 1), (r, b), (mx, t - 1), (mx, b),
              (l - 2, my), (r + 1, my), (l - 1, t - 1), (mx, t - 2)]
    return [((x, y), DARK if x in (l - 2, r + 1) or y in (t - 2, b + 1) else RING)
            for x, y in points]


def wait_box(s, dialog):
    """A window of the launcher's other than the screen and the dialog: a box."""
    boxes = xserver.wait_for(
        lambda: [w for w in s.visible_windows() if w not in (s.window, dialog)],
        "a box over the dialog", screenrun.TIMEOUT)
    return boxes[0]


class Keys(screencase.ScreenTestCase):
    def key(self, s, combo, focus):
        """A key press on the screen, and the frame that shows its ring on focus."""
        s.x.key(combo)
        s.wait_line(r"^vur: focus %s$" % focus)
        frame, _, _ = s.wait_paint()
        return s.render(frame)

    def assertRingOn(self, image, name):
        for other, bounds in BOUNDS.items():
            points = ring_pixels(bounds)
            got = [image.at(x, y) for (x, y), _ in points]
            if other == name:
                self.assertEqual(got, [c for _, c in points], "ring round %s" % name)
            else:  # the middles of its top and bottom: the rings of neighbours touch
                got = got[4:6]
                self.assertNotIn(RING, got, "a ring round %s while on %s" % (other, name))

    def test_tab_order_ring_and_enter_plays(self):
        b = self.make()
        with screenrun.ScreenRun(self.x, b) as s:
            frame, _, _ = s.wait_first_frame()
            # The sign-up box has the focus, but nothing is ringed until a key moves it.
            self.assertEqual(s.all_lines(r"^vur: focus "), ["vur: focus signup"])
            self.assertRingOn(s.render(frame), None)
            for combo, name in [("Tab", "joined"), ("Tab", "panel"), ("Tab", "play"),
                                ("Tab", "link"), ("Tab", "signup"), ("shift+Tab", "link"),
                                ("shift+Tab", "play"), ("shift+Tab", "panel"),
                                ("Tab", "play")]:
                with self.subTest(key=combo, to=name):
                    self.assertRingOn(self.key(s, combo, name), name)
            s.x.key("Return")
            s.wait_line(r"^vur: key press play$")
            self.assertEqual(s.wait_exit(), 0)
        self.assertTrue(os.path.exists(b.marker))
        self.assertEqual(s.all_lines(r"^vur: press "), [])  # no pointer press was made

    def test_space_plays_and_the_ring_is_on_screen(self):
        b = self.make(subscribed=True)
        with screenrun.ScreenRun(self.x, b) as s:
            frame, _, _ = s.wait_first_frame()
            # Without the sign-up box Play has the focus from the start, not yet ringed.
            self.assertEqual(s.all_lines(r"^vur: focus "), ["vur: focus play"])
            self.assertRingOn(s.render(frame), None)
            self.assertRingOn(self.key(s, "Tab", "link"), "link")
            self.assertRingOn(self.key(s, "shift+Tab", "play"), "play")
            # What the display shows, not only what was drawn.
            deadline = time.monotonic() + screenrun.TIMEOUT
            while s.screenshot().at(236 - 1, 379 - 1) != RING:
                self.assertLess(time.monotonic(), deadline, "no ring on the screen")
            s.x.key("space")
            s.wait_line(r"^vur: key press play$")
            self.assertEqual(s.wait_exit(), 0)
        self.assertTrue(os.path.exists(b.marker))

    def test_enter_in_the_sign_up_box_presses_the_panel_button(self):
        b = self.make()
        with screenrun.ScreenRun(self.x, b) as s:
            s.wait_first_frame()
            s.type_text("ann@example.com")
            s.x.key("Return")
            s.wait_line(r"^vur: key press panel$")
            request = self.server.wait_for_request()
            self.assertEqual(request.target, "/sub?product=Ab&email=ann%40example.com")
            s.dismiss(s.wait_other_window())
            s.wait_paint(state="s-")
            # The box is gone; the ring stays on the button that ended it.
            self.assertRingOn(self.key(s, "shift+Tab", "link"), "link")
            s.x.key("ctrl+w")
            self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(self.server.count(), 1)
        self.assertFalse(os.path.exists(b.marker))

    def test_ctrl_w_closes_the_screen_without_playing(self):
        b = self.make()
        with screenrun.ScreenRun(self.x, b) as s:
            s.wait_first_frame()
            s.x.key("ctrl+w")
            self.assertEqual(s.wait_exit(), 0)
        self.assertFalse(os.path.exists(b.marker))

    def wait_dialog_ring(self, s, dialog, left, top):
        """Waits until the dialog shows its ring's corner at content point (left, top)."""
        deadline = time.monotonic() + screenrun.TIMEOUT
        x, y = s.client_origin(dialog)
        while True:
            w, h, data = s.x.screenshot_rgb()
            if screenrun.Image(w, h, data).at(x + left, y + top) == RING:
                return
            self.assertLess(time.monotonic(), deadline, "no ring at %d, %d" % (left, top))

    def test_dialog_by_keys_sends_and_escape_closes(self):
        b = self.make(subscribed=True)
        with screenrun.ScreenRun(self.x, b) as s:
            s.wait_first_frame()
            self.key(s, "shift+Tab", "panel")
            s.x.key("Return")
            dialog = s.wait_other_window()
            s.x.activate(dialog)
            # Fields in order, each reached by Tab from the one before.
            s.type_into_fields(["Ann", "ann@example.com", "Bob", "bob@example.com"])
            s.x.key("Tab")  # onto Send, ringed
            self.wait_dialog_ring(s, dialog, 10 - 1, 230 - 1)
            s.x.key("space")
            request = self.server.wait_for_request()
            self.assertEqual(request.target, "/taf?from=Ann&p=Ab&m=ann%40example.com&to=Bob"
                                             "&tm=bob%40example.com")
            s.dismiss(wait_box(s, dialog))
            s.x.activate(dialog)
            s.x.key("shift+Tab")  # back onto the last field, then Enter sends again
            s.x.key("Return")
            self.server.wait_for_request(count=2)
            s.dismiss(wait_box(s, dialog))
            s.x.activate(dialog)
            s.x.key("Escape")
            s.wait_window_gone(dialog)
            self.assertEqual(self.server.count(), 2)
            s.x.key("ctrl+w")
            self.assertEqual(s.wait_exit(), 0)
        self.assertFalse(os.path.exists(b.marker))


if __name__ == "__main__":
    unittest.main()
