# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The start screen's hover zones: each edge inside and outside by one pixel, at most one
flag per move, a press before any move and the second press of a double click doing
nothing, and the already-subscribed zone not tracked once subscribed. Runs on the display
backend the environment names (harness/display.py)."""
import itertools
import os
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import bundle, display  # noqa: E402

import screenrun  # noqa: E402
from test_screen_paint import subscribe_beforehand  # noqa: E402

# flag index, left, right, top, bottom (both ends inclusive)
ZONES = {
    "Play": (0, 246, 457, 381, 432),
    "link": (1, 27, 228, 404, 433),
    "panel button": (2, 520, 620, 397, 427),
    "already subscribed": (3, 474, 674, 387, 396),
}
NEUTRAL = (350, 150)


def edge_points(left, right, top, bottom):
    """(point, inside) for each edge, on it and one pixel beyond it."""
    mx, my = (left + right) // 2, (top + bottom) // 2
    return [((left, my), True), ((left - 1, my), False), ((right, my), True),
            ((right + 1, my), False), ((mx, top), True), ((mx, top - 1), False),
            ((mx, bottom), True), ((mx, bottom + 1), False),
            ((left, top), True), ((right, bottom), True)]


def flags_for(point):
    """The flags a move to point must leave: the zone holding it, if any (the zones
    touch but do not overlap)."""
    x, y = point
    flags = ["0"] * 4
    for index, left, right, top, bottom in ZONES.values():
        if left <= x <= right and top <= y <= bottom:
            flags[index] = "1"
    return "".join(flags)


class Zones(display.DisplayCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.tmp.cleanup()

    def make(self, **manifest):
        b = bundle.make_bundle(os.path.join(self.tmp.name, "b"), manifest=manifest)
        b.marker = os.path.join(self.tmp.name, "game-ran")
        b.add_script_game(body="#!/bin/sh\ntouch '%s'\n" % b.marker)
        return b

    def test_every_edge_inside_and_outside_by_one_pixel(self):
        b = self.make()
        with screenrun.ScreenRun(self.x, b) as s:
            s.wait_first_frame()
            for name, (index, left, right, top, bottom) in ZONES.items():
                for point, inside in edge_points(left, right, top, bottom):
                    with self.subTest(zone=name, point=point):
                        flags = s.move(*point)
                        self.assertEqual(flags[index], "1" if inside else "0")
                        self.assertEqual(flags, flags_for(point))
                self.assertEqual(s.move(*NEUTRAL), "0000")
            # Straight from one zone into the next: one flag goes, the other comes.
            self.assertEqual(s.move(350, 405), "1000")
            self.assertEqual(s.move(570, 412), "0010")
            self.assertEqual(s.move(570, 391), "0001")
            self.assertEqual(s.move(120, 418), "0100")
            for line in s.all_lines(r"^vur: move "):
                self.assertLessEqual(line.split()[4].count("1"), 1, line)

    def first_contact(self, s):
        """Moves between two neutral points until the screen hears one: under load the
        compositor may still be placing or activating the new window when the first move
        comes (each try waits a bounded while for its line)."""
        deadline = time.monotonic() + screenrun.TIMEOUT
        for attempt in itertools.count():
            point = (NEUTRAL[0] + attempt % 2, NEUTRAL[1])
            if display.is_wayland():
                s.origin = self.x.content_origin(s.window)
            try:
                return s.move(*point) if time.monotonic() > deadline else \
                    self.move_within(s, point, 3)
            except AssertionError:
                if time.monotonic() > deadline:
                    raise

    def move_within(self, s, point, timeout):
        s.x.move_pointer(s.origin[0] + point[0], s.origin[1] + point[1])
        return s.wait_line(r"^vur: move %d %d (\S+) (\S+)$" % point, timeout).group(1)

    def test_the_sign_up_box_is_over_no_button(self):
        b = self.make()
        with screenrun.ScreenRun(self.x, b) as s:
            s.wait_first_frame()
            self.assertEqual(self.first_contact(s), "0000")
            # Straight from Play onto the box: Play's lit state ends, as on the background.
            self.assertEqual(s.move(350, 405), "1000")
            self.assertEqual(s.move(560, 368), "0000")
            self.assertEqual(s.move(570, 412), "0010")
            self.assertEqual(s.move(600, 370), "0000")
            # A press there is the box's alone: the screen hears of none.
            self.x.click(1)
            self.assertEqual(s.move(*NEUTRAL), "0000")
            self.assertEqual(s.all_lines(r"^vur: press "), [])

    def test_subscribed_screen_does_not_track_the_text(self):
        b = self.make(name="Ab")
        subscribe_beforehand(b, "Ab")
        with screenrun.ScreenRun(self.x, b) as s:
            _, _, state = s.wait_first_frame()
            self.assertEqual(state, "s-")
            self.assertEqual(s.move(570, 390), "0000")
            self.assertEqual(s.move(474, 387), "0000")

    @unittest.skipIf(display.is_wayland(), "a Wayland client is told of a window shown under "
                     "a resting pointer as of a move in: both are the pointer's entry alone")
    def test_press_before_any_move_does_nothing(self):
        b = self.make()
        # Learn where the screen opens, then let the next one open under the pointer.
        with screenrun.ScreenRun(self.x, b) as s:
            s.wait_first_frame()
            origin = s.origin
            s.close_box()
            self.assertEqual(s.wait_exit(), 0)
        s = screenrun.ScreenRun(self.x, b)
        self.x.move_pointer(origin[0] + 350, origin[1] + 405)
        with s:
            s.wait_first_frame()
            self.assertEqual(s.origin, origin)
            self.assertEqual(s.press(), "0000")
            # Still open: the press acted on no flag. A move in (far enough that the next
            # press is not a double click), and Play works.
            self.assertEqual(s.move(440, 425), "1000")
            self.assertEqual(s.press(), "1000")
            self.assertEqual(s.wait_exit(), 0)
        self.assertTrue(os.path.exists(b.marker))

    def test_second_press_of_a_double_click_does_nothing(self):
        # No link, so the press that acts opens nothing either.
        b = self.make(name="Ab", link_url=None)
        subscribe_beforehand(b, "Ab")
        with screenrun.ScreenRun(self.x, b) as s:
            s.wait_first_frame()
            self.assertEqual(s.move(120, 418), "0100")
            self.x.click(1, 2)
            s.wait_line(r"^vur: press 0100 ")
            # A later move is handled after both presses: by then only one press acted.
            self.assertEqual(s.move(*NEUTRAL), "0000")
            self.assertEqual(len(s.all_lines(r"^vur: press ")), 1)


if __name__ == "__main__":
    unittest.main()
