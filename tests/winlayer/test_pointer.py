# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Pointer messages of the main window from real input: presses, releases, click
counting, the right-button rule, modifier flags, moves and drags, the title bar. The
main window's cases run on the display backend the environment names (harness/display.py)."""
import unittest

from harness import display, gui

UI = gui.source_path("resources", "VUR.ui")


def point(x, y):
    return str(((y & 0xFFFF) << 16) | (x & 0xFFFF))


class PointerTest(display.DisplayCase):
    ui = UI
    window = "VUR"

    def setUp(self):
        # Each case starts with nothing pending and the pointer parked on the content,
        # far from where any case clicks, so no click series runs on from another case.
        self.input("mousemove", *self.p.content_to_root(690, 440))

    def input(self, *args):
        self.x.xdotool_actions(*args)
        return self.p.sync()

    def steps(self, *steps):
        """Runs each step on its own, so that GTK cannot merge the moves of two steps."""
        got = []
        for step in steps:
            got += self.input(*step)
        return got

    def at(self, x, y):
        return ["mousemove"] + list(self.p.content_to_root(x, y))

    def pointer_messages(self, messages):
        return [m for m in messages if m[0] not in ("WM_PAINT",)]

    def test_single_click_at_points_packs_y_high_x_low(self):
        for x, y in [(0, 0), (10, 0), (0, 1), (699, 449), (300, 257), (256, 300)]:
            with self.subTest(x=x, y=y):
                got = self.pointer_messages(self.input(*self.at(x, y), "click", 1))
                self.assertEqual(got, [
                    ("WM_MOUSEMOVE", "0", point(x, y), "win"),
                    ("WM_LBUTTONDOWN", "1", point(x, y), "win"),
                    ("WM_LBUTTONUP", "0", point(x, y), "win"),
                ])

    def test_click_series(self):
        cases = [
            ("double", 2, 60, ["WM_LBUTTONDOWN", "WM_LBUTTONUP", "WM_LBUTTONDBLCLK", "WM_LBUTTONUP"]),
            ("triple", 3, 60, ["WM_LBUTTONDOWN", "WM_LBUTTONUP", "WM_LBUTTONDBLCLK",
                               "WM_LBUTTONUP", "WM_LBUTTONDBLCLK", "WM_LBUTTONUP"]),
            # Further apart than the desktop's double-click time: two single clicks.
            ("slow", 2, 900, ["WM_LBUTTONDOWN", "WM_LBUTTONUP", "WM_LBUTTONDOWN", "WM_LBUTTONUP"]),
        ]
        for index, (name, count, delay, names) in enumerate(cases):
            with self.subTest(name):
                # A place of its own: a press at the last case's place would continue
                # that case's series.
                x, y = 100 + 40 * index, 100
                p = point(x, y)
                self.setUp()
                got = self.pointer_messages(self.input(*self.at(x, y), "click", "--repeat",
                                                       count, "--delay", delay, 1))
                expected = [("WM_MOUSEMOVE", "0", p, "win")]
                for n in names:
                    flags = "1" if n in ("WM_LBUTTONDOWN", "WM_LBUTTONDBLCLK") else "0"
                    expected.append((n, flags, p, "win"))
                self.assertEqual(got, expected)

    def test_second_press_farther_than_the_distance_starts_a_new_series(self):
        got = self.pointer_messages(self.input(*self.at(200, 120), "click", 1,
                                               *self.at(220, 120), "click", 1))
        self.assertEqual([m[0] for m in got], [
            "WM_MOUSEMOVE", "WM_LBUTTONDOWN", "WM_LBUTTONUP",
            "WM_MOUSEMOVE", "WM_LBUTTONDOWN", "WM_LBUTTONUP"])

    def test_secondary_buttons(self):
        cases = [
            ("right", ["click", 3], [("WM_RBUTTONDOWN", "2"), ("WM_RBUTTONUP", "0")]),
            ("middle", ["click", 2], [("WM_RBUTTONDOWN", "2"), ("WM_RBUTTONUP", "0")]),
            ("right double", ["click", "--repeat", 2, "--delay", 60, 3],
             [("WM_RBUTTONDOWN", "2"), ("WM_RBUTTONUP", "0"),
              ("WM_RBUTTONDBLCLK", "2"), ("WM_RBUTTONUP", "0")]),
            ("control-click", ["keydown", "ctrl", "click", 1, "keyup", "ctrl"],
             [("WM_RBUTTONDOWN", "10"), ("WM_RBUTTONUP", "8")]),
            ("shift-click", ["keydown", "shift", "click", 1, "keyup", "shift"],
             [("WM_LBUTTONDOWN", "5"), ("WM_LBUTTONUP", "4")]),
            ("control-shift right click", ["keydown", "ctrl", "keydown", "shift", "click", 3,
                                           "keyup", "shift", "keyup", "ctrl"],
             [("WM_RBUTTONDOWN", "14"), ("WM_RBUTTONUP", "12")]),
        ]
        for index, (name, actions, expected) in enumerate(cases):
            with self.subTest(name):
                x, y = 150 + 40 * index, 200
                p = point(x, y)
                self.setUp()
                got = self.pointer_messages(self.input(*self.at(x, y), *actions))
                pointer = [(m[0], m[1]) for m in got if not m[0].startswith("WM_KEY")]
                self.assertEqual(pointer, [("WM_MOUSEMOVE", "0")] + expected)
                self.assertTrue(all(m[2] == p and m[3] == "win" for m in got
                                    if not m[0].startswith("WM_KEY")), got)
                self.assertTrue(all(m[3] == "null" for m in got if m[0].startswith("WM_KEY")), got)

    def test_moves_carry_modifier_flags_only(self):
        got = self.pointer_messages(self.steps(
            self.at(40, 40), ["keydown", "shift", *self.at(41, 40)],
            ["keydown", "ctrl", *self.at(42, 40)], ["keyup", "shift", *self.at(43, 40)],
            ["keyup", "ctrl"]))
        moves = [(m[1], m[2]) for m in got if m[0] == "WM_MOUSEMOVE"]
        self.assertEqual(moves, [("0", point(40, 40)), ("4", point(41, 40)),
                                 ("12", point(42, 40)), ("8", point(43, 40))])

    def test_drag_outside_the_content(self):
        # Dragging past the left edge keeps sending moves, x in the low word as 16 bits;
        # above the content (over the title bar) nothing is sent, not even the release.
        got = self.pointer_messages(self.steps(
            [*self.at(50, 100), "mousedown", 1], self.at(60, 100), self.at(-5, 100),
            self.at(70, 100), self.at(70, -4), ["mouseup", 1]))
        self.assertEqual(got, [
            ("WM_MOUSEMOVE", "0", point(50, 100), "win"),
            ("WM_LBUTTONDOWN", "1", point(50, 100), "win"),
            ("WM_MOUSEMOVE", "0", point(60, 100), "win"),
            ("WM_MOUSEMOVE", "0", str((100 << 16) | 0xFFFB), "win"),
            ("WM_MOUSEMOVE", "0", point(70, 100), "win"),
        ])

    def test_title_bar_press_gives_nothing_and_first_row_is_y_0(self):
        title = gui.frame_top(self.x, self.p.xid)
        self.assertTrue(title and title > 4, "window manager draws a title bar")
        before = gui.geometry(self.x, self.p.xid)
        ox, oy = self.p.origin
        got = self.input("mousemove", ox + 350, oy - title // 2, "click", 1)
        self.assertEqual(self.pointer_messages(got), [])
        self.assertEqual(gui.geometry(self.x, self.p.xid), before)
        got = self.pointer_messages(self.input(*self.at(351, 0), "click", 1))
        self.assertEqual([m[:3] for m in got][-2:], [("WM_LBUTTONDOWN", "1", point(351, 0)),
                                                     ("WM_LBUTTONUP", "0", point(351, 0))])


class EditFieldMovesTest(display.DisplayCase):
    """A main window with edit fields over its content view (the dialog window's layout
    taken as a main window): moves between a field and the view."""

    ui = UI
    window = "TellAFriend"

    def input(self, *args):
        gui.xdotool(self.x, *args)
        return self.p.sync()

    def at(self, x, y):
        return ["mousemove"] + list(self.p.content_to_root(x, y))

    def moves(self, got):
        return [m[2] for m in got if m[0] == "WM_MOUSEMOVE"]

    def test_a_move_out_of_a_field_onto_the_view_is_told_once(self):
        self.input(*self.at(300, 250))
        # Field 16 lies from (10, 178); its moves stay the field's own.
        self.input(*self.at(60, 190))
        for x, y in ((300, 20), (250, 100)):
            self.assertEqual(self.moves(self.input(*self.at(x, y))), [point(x, y)])
            self.assertEqual(self.moves(self.input(*self.at(x + 2, y + 1))), [point(x + 2, y + 1)])
            self.input(*self.at(60, 40 if y == 20 else 190))

    def test_a_move_in_from_outside_is_told_once(self):
        ox, oy = self.p.origin
        self.input("mousemove", ox + 500, oy + 100)
        self.assertEqual(self.moves(self.input(*self.at(150, 250))), [point(150, 250)])


if __name__ == "__main__":
    unittest.main()
