# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The interface file: the two windows as loaded (sizes, content views, fields under their
label rows, close box and title bar), control lookup by ID, and clear load errors."""
import os
import re
import subprocess
import tempfile
import unittest

from harness import display, gui

VUR_UI = gui.source_path("resources", "VUR.ui")
TEST_UI = gui.source_path("tests", "winlayer", "probe.ui")


def size_hints(x, xid):
    out = x.run(["xprop", "-id", str(xid), "WM_NORMAL_HINTS"], capture_output=True, text=True).stdout
    sizes = dict(re.findall(r"program specified (\w+) size: (\d+ by \d+)", out))
    return sizes.get("minimum"), sizes.get("maximum")


class WindowsTest(display.DisplayCase):
    backend = "x11"

    def test_start_screen_window(self):
        with gui.Probe(self.x, VUR_UI, "VUR") as p:
            self.assertEqual(p.size, (700, 450))
            self.assertEqual(gui.geometry(self.x, p.xid), p.origin + (700, 450))
            self.assertEqual(size_hints(self.x, p.xid), ("700 by 450", "700 by 450"))
            # The title bar is the window manager's: the content starts below it.
            self.assertGreater(gui.frame_top(self.x, p.xid) or 0, 0)
            _, view = p.command("control mVue:101", "CONTROL")
            self.assertEqual(view, "CONTROL mVue:101 GtkDrawingArea 0 0 700 450")

    def test_tell_a_friend_window_fields_sit_under_their_label_rows(self):
        # Label rows are drawn at y 20, 70, 120 and 170, the buttons at 230.
        rows = {"4": (20, 70), "8": (70, 120), "15": (120, 170), "16": (170, 230)}
        with gui.Probe(self.x, VUR_UI, "TellAFriend") as p:
            self.assertGreaterEqual(p.size[0], 340)
            self.assertGreaterEqual(p.size[1], 280)
            _, view = p.command("control mVue:101", "CONTROL")
            _, _, kind, vx, vy, vw, vh = view.split()
            self.assertEqual((kind, vx, vy), ("GtkDrawingArea", "0", "0"))
            self.assertGreaterEqual((int(vw), int(vh)), (340, 280))
            found = {}
            for signature in ("0", "1111", "2222", "3333"):
                for number in rows:
                    _, line = p.command("control %s:%s" % (signature, number), "CONTROL")
                    if not line.endswith(" none"):
                        found.setdefault(number, []).append(line.split()[2:])
            self.assertEqual(sorted(found, key=int), ["4", "8", "15", "16"])
            for number, (label, next_row) in rows.items():
                with self.subTest(field=number):
                    self.assertEqual(len(found[number]), 1, "one field per ID number")
                    kind, fx, fy, fw, fh = found[number][0]
                    self.assertEqual(kind, "GtkEntry")
                    self.assertGreater(int(fy), label)
                    self.assertLessEqual(int(fy) + int(fh), next_row)
                    self.assertGreaterEqual(int(fx), 0)
                    self.assertLessEqual(int(fx) + int(fw), 340)

    def test_lookup_by_signature_and_number(self):
        cases = [("2222:8", "GtkEntry"), ("1111:4", "GtkEntry"), ("4444:8", "none"),
                 ("2222:4", "none"), ("1111:8", "none"), ("mVue:101", "GtkDrawingArea"),
                 ("mVue:102", "none"), ("TellAFriend", "none")]
        with gui.Probe(self.x, VUR_UI, "TellAFriend") as p:
            for control, kind in cases:
                with self.subTest(control):
                    _, line = p.command("control " + control, "CONTROL")
                    self.assertEqual(line.split()[2], kind)


class LoadErrorsTest(unittest.TestCase):
    def run_probe(self, ui, window, env):
        return subprocess.run([gui.bin_path("vurprobe"), ui, window], env=env, text=True,
                              capture_output=True, timeout=gui.DEFAULT_TIMEOUT, stdin=subprocess.DEVNULL)

    def test_errors_name_the_file_and_what_is_wrong(self):
        with display.session(backend="x11", wm=False) as x, tempfile.TemporaryDirectory() as tmp:
            broken = os.path.join(tmp, "broken.ui")
            with open(broken, "w") as f:
                f.write("<interface><object class='GtkWindow' id='VUR'>")
            missing = os.path.join(tmp, "missing.ui")
            cases = [
                (missing, "VUR", [missing]),
                (broken, "VUR", [broken]),
                (TEST_UI, "Nope", [TEST_UI, 'no window named "Nope"']),
                (TEST_UI, "NotAWindow", [TEST_UI, 'no window named "NotAWindow"']),
                (TEST_UI, "NoView", [TEST_UI, "no content view"]),
            ]
            for ui, window, needles in cases:
                with self.subTest(ui=os.path.basename(ui), window=window):
                    r = self.run_probe(ui, window, x.env)
                    self.assertEqual(r.returncode, 2, r.stdout + r.stderr)
                    line = r.stdout.strip().splitlines()[-1]
                    self.assertTrue(line.startswith("ERROR "), line)
                    for needle in needles:
                        self.assertIn(needle, line)


if __name__ == "__main__":
    unittest.main()
