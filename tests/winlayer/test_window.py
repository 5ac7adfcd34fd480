# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Window messages from real window-manager actions: moves, resizes, zoom, the close box,
activation, disposal, and the front gate while another client's window is active."""
import unittest

from harness import display, gui

VUR_UI = gui.source_path("resources", "VUR.ui")
TEST_UI = gui.source_path("tests", "winlayer", "probe.ui")

CHANGES = ("WM_MOVE", "WM_SIZE", "WM_ACTIVATE", "WM_SHOWWINDOW", "WM_CLOSE")
INPUT = ("WM_MOUSEMOVE", "WM_LBUTTONDOWN", "WM_LBUTTONUP", "WM_LBUTTONDBLCLK",
         "WM_RBUTTONDOWN", "WM_RBUTTONUP", "WM_RBUTTONDBLCLK", "WM_KEYDOWN", "WM_KEYUP", "WM_CHAR")


def packed(high, low):
    return str(((high & 0xFFFF) << 16) | (low & 0xFFFF))


class WindowChangesTest(unittest.TestCase):
    def setUp(self):
        self.x = display.open_display(backend="x11")
        self.addCleanup(self.x.stop)
        self.p = gui.Probe(self.x, TEST_UI, "Resizable")
        self.addCleanup(self.p.stop)
        self.p.activate()
        self.p.sync()

    def geometry(self):
        return gui.geometry(self.x, self.p.xid)

    def wait_geometry(self, check, what):
        gui.wait_until(lambda: check(self.geometry()), what=what)
        return self.geometry()

    def changes(self):
        return gui.messages(self.p.command("sync", "SYNC")[0], CHANGES)

    def test_move_gives_wm_move_with_left_high_and_top_low(self):
        self.x.run(["xdotool", "windowmove", "--sync", str(self.p.xid), "100", "120"], check=True)
        x, y, _, _ = self.wait_geometry(lambda g: g[0] < 200, "the move")
        got = gui.messages(self.p.take_until("WM_MOVE"), CHANGES) + self.changes()
        self.assertEqual(got, [("WM_MOVE", "0", packed(x, y), "win")])

    def test_resize_gives_wm_size_with_width_high_and_height_low(self):
        self.x.run(["xdotool", "windowsize", "--sync", str(self.p.xid), "400", "300"], check=True)
        self.wait_geometry(lambda g: g[2:] == (400, 300), "the resize")
        got = gui.messages(self.p.take_until("WM_SIZE"), CHANGES) + self.changes()
        self.assertEqual(got, [("WM_SIZE", "0", packed(400, 300), "win")])

    def test_move_that_also_resizes_gives_wm_move_only(self):
        self.p.command("moveresize 150 160 420 310", "MOVERESIZED")
        x, y, _, _ = self.wait_geometry(lambda g: g[2:] == (420, 310) and g[0] < 300, "move and resize")
        got = gui.messages(self.p.take_until("WM_MOVE"), CHANGES) + self.changes()
        self.assertEqual(got, [("WM_MOVE", "0", packed(x, y), "win")])

    def test_zoom_from_the_title_bar_gives_wm_size_2(self):
        x, y, w, h = self.geometry()
        title = gui.frame_top(self.x, self.p.xid)
        gui.xdotool(self.x, "mousemove", x + w // 2, y - title // 2, "click", "--repeat", 2,
                    "--delay", 60, 1)
        self.wait_geometry(lambda g: g[2] > w, "the zoom")
        got = gui.messages(self.p.take_until("WM_SIZE 2"), CHANGES)
        # The zoom reports the bounds it starts from.
        self.assertEqual(got[-1], ("WM_SIZE", "2", packed(w, h), "win"))

    def test_hiding_is_reported_inside_the_call(self):
        before, _ = self.p.command("hide", "HIDDEN")
        self.assertEqual(gui.messages(before), [("WM_SHOWWINDOW", "0", "0", "win")])
        gui.wait_until(lambda: not gui.window_is_viewable(self.x, self.p.xid), what="hidden")

    def test_dispose_hides_then_gives_wm_destroy(self):
        before, _ = self.p.command("dispose", "DISPOSED")
        self.assertEqual(gui.messages(before), [("WM_SHOWWINDOW", "0", "0", "win"),
                                                ("WM_DESTROY", "0", "0", "win")])


class CloseBoxTest(unittest.TestCase):
    def test_close_box_gives_wm_close_and_the_window_stays(self):
        with display.session(backend="x11") as x, gui.Probe(x, VUR_UI, "VUR") as p:
            p.activate()
            p.sync()
            gx, gy, gw, _ = gui.geometry(x, p.xid)
            title = gui.frame_top(x, p.xid)
            # The close button is the last one at the right end of the title bar.
            gui.xdotool(x, "mousemove", gx + gw - 10, gy - title // 2, "click", 1)
            got = gui.messages(p.take_until("WM_CLOSE"), CHANGES + INPUT) + \
                gui.messages(p.command("sync", "SYNC")[0], CHANGES + INPUT)
            self.assertEqual(got, [("WM_CLOSE", "0", "0", "win")])
            self.assertTrue(gui.window_is_viewable(x, p.xid))


class FrontGateTest(unittest.TestCase):
    def test_other_client_active_stops_input_and_changes_but_not_paint(self):
        with display.session(backend="x11") as x, gui.Probe(x, TEST_UI, "Resizable") as p:
            p.activate()
            with gui.Probe(x, TEST_UI, "Resizable") as other:
                other.command("moveresize 900 800 200 100", "MOVERESIZED")
                gui.wait_until(lambda: gui.geometry(x, other.xid)[0] >= 800, what="other placed")
                other.activate()
                # Losing the front to another client is itself a window change: not sent.
                before, answer = p.command("sync", "SYNC")
                self.assertEqual(answer, "SYNC active=0")
                self.assertEqual([m for m in gui.messages(before) if m[0] != "WM_PAINT"], [])

                gx, gy, _, _ = gui.geometry(x, p.xid)
                for step in (["mousemove", gx + 50, gy + 50], ["mousemove", gx + 60, gy + 55]):
                    gui.xdotool(x, *step)
                x.run(["xdotool", "windowmove", "--sync", str(p.xid), "40", "50"], check=True)
                x.run(["xdotool", "windowsize", "--sync", str(p.xid), "350", "250"], check=True)
                gui.wait_until(lambda: gui.geometry(x, p.xid)[2:] == (350, 250), what="resize")
                before, _ = p.command("invalidate", "INVALIDATED")
                lines = before + p.take_until("WM_PAINT")
                lines += p.command("sync", "SYNC")[0]
                got = gui.messages(lines)
                self.assertEqual([m for m in got if m[0] != "WM_PAINT"], [])
                self.assertIn(("WM_PAINT", "cr", "view", "win"), got)

                # Back in front, activation and the same kind of change are reported again.
                self.assertIn(("WM_ACTIVATE", "1", "0", "win"), gui.messages(p.activate()))
                x.run(["xdotool", "windowsize", "--sync", str(p.xid), "360", "260"], check=True)
                self.assertEqual(gui.messages(p.take_until("WM_SIZE"), CHANGES)[-1],
                                 ("WM_SIZE", "0", packed(360, 260), "win"))


if __name__ == "__main__":
    unittest.main()
