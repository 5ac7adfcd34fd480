# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The demo's drawn skins keep every hover piece where the layouts put it: each highlight,
drawn by the launcher's own code (vurpack preview of the demo bundle), changes the frame
over most of its button's place and nowhere else; the sign-up box's slot is white under
the live box. Colours are read from the pictures, never written here."""
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import screenrun  # noqa: E402

BUILD = os.environ.get("VUR_BUILD_DIR", "")
DEMO = os.path.join(BUILD, "demo", "Demo")

# (frame, what it is compared with, where the highlight goes: left, top, width, height,
#  the least share of that place it must change)
HOVERS = [
    ("screen-play.png", "screen.png", (236, 379, 222, 51), 0.5),
    ("screen-link.png", "screen.png", (23, 399, 210, 39), 0.5),
    ("screen-panel.png", "screen.png", (517, 397, 107, 35), 0.5),
    # Only the already-subscribed text changes colour (a few of its pixels), on its line.
    ("screen-joined.png", "screen.png", (460, 383, 222, 15), 0.05),
    ("dialog-send.png", "dialog.png", (10, 228, 94, 27), 0.5),
    ("dialog-details.png", "dialog.png", (132, 228, 27, 27), 0.3),
    ("dialog-close.png", "dialog.png", (185, 228, 95, 27), 0.5),
]


def inside(x, y, place):
    left, top, width, height = place
    return left <= x < left + width and top <= y < top + height


@screenrun.skip_unless_demo_built(BUILD)
class DemoSkins(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.out = os.path.join(cls.tmp.name, "preview")
        subprocess.run([os.path.join(os.environ["VUR_BIN_DIR"], "vurpack"), "preview", DEMO,
                        "--out", cls.out], check=True, capture_output=True, timeout=120)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def image(self, name):
        return screenrun.Image(*screenrun.read_png_rgb(os.path.join(self.out, name)))

    def test_each_highlight_lies_on_its_button_only(self):
        for frame, base, place, share in HOVERS:
            with self.subTest(frame):
                a, b = self.image(frame), self.image(base)
                changed = [(x, y) for y in range(a.height) for x in range(a.width)
                           if a.at(x, y) != b.at(x, y)]
                outside = [p for p in changed if not inside(p[0], p[1], place)]
                self.assertEqual(outside[:5], [], "changed outside its place")
                self.assertGreaterEqual(len(changed), share * place[2] * place[3])

    def test_the_sign_up_slot_is_white_under_the_live_box(self):
        screen = self.image("screen.png")
        slot = [screen.at(x, y) for y in range(361, 375) for x in range(472, 670)]
        self.assertEqual(set(slot), {(255, 255, 255)})


if __name__ == "__main__":
    unittest.main()
