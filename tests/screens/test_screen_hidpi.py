# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The start screen at two device pixels per point (GDK_SCALE=2, X11): the window is twice
as large in device pixels, the hover zones lie at doubled coordinates, and the skins fill
the device pixels from one smooth enlargement of each picture (not a copy of every pixel
twice over, not resampled again on the way to the window)."""
import os
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import bundle, xserver  # noqa: E402

import composition  # noqa: E402
import screenrun  # noqa: E402
from test_screen_paint import skins  # noqa: E402
from test_screen_zones import edge_points, flags_for, ZONES  # noqa: E402

NEUTRAL = (350, 150)


def near(rgb, ref, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(rgb, ref))


@unittest.skipUnless(xserver.have_tools("Xvfb", "openbox", "xdotool", "xwininfo", "import"),
                     "needs Xvfb, openbox, xdotool, xwininfo and ImageMagick")
class ScaleTwo(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The 1,400 x 900 device pixels of the window fit on the screen.
        cls.x = xserver.XServer(wm=True, width=1600, height=1200)
        cls.x.start()
        cls.addClassCleanup(cls.x.stop)

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        manifest = {"name": "Ab"}
        manifest.update(skins(self.tmp.name))
        self.bundle = bundle.make_bundle(os.path.join(self.tmp.name, "b"), manifest=manifest)

    def test_zones_at_doubled_coordinates_and_pictures_enlarged_once_smoothly(self):
        with screenrun.ScreenRun(self.x, self.bundle, env={"GDK_SCALE": "2"}) as s:
            s.wait_first_frame()
            left, top, width, height = self.x.content_box(s.window)
            self.assertEqual((width, height), (1400, 900))

            def move(x, y):
                self.x.move_pointer(left + 2 * x, top + 2 * y)
                return s.wait_line(r"^vur: move %d %d (\S+) (\S+)$" % (x, y)).group(1)

            for name in ("Play", "panel button"):
                _, l, r, t, b = ZONES[name]
                for point, _ in edge_points(l, r, t, b):
                    with self.subTest(zone=name, point=point):
                        self.assertEqual(move(*point), flags_for(point))
                self.assertEqual(move(*NEUTRAL), "0000")

            # Away from the steps of the coded skins (every 256 pixels) and from the edges
            # of the copies, a point's 2 x 2 device pixels all show that point's pixel.
            def smooth_around(x, y):
                want = composition.expected(x, y)
                if want is None:
                    return None
                for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
                    other = composition.expected(x + dx, y + dy) if 0 < x < 699 and 0 < y < 449 else None
                    if other is None or not near(other, want, 1):
                        return None
                return want

            points = [(x, y) for y in range(1, 449, 7) for x in range(1, 699, 7)]
            wanted = {p: smooth_around(*p) for p in points}
            wanted = {p: w for p, w in wanted.items() if w is not None}
            self.assertGreater(len(wanted), 3000)

            def misses(shot):
                w, _, data = shot

                def at(X, Y):
                    i = ((top + Y) * w + left + X) * 3
                    return tuple(data[i:i + 3])
                return [(p, d, at(2 * p[0] + d[0], 2 * p[1] + d[1]), want)
                        for p, want in wanted.items() for d in ((0, 0), (1, 0), (0, 1), (1, 1))
                        if not near(at(2 * p[0] + d[0], 2 * p[1] + d[1]), want, 1)]

            deadline = time.monotonic() + screenrun.TIMEOUT
            shot = self.x.screenshot_rgb()
            while misses(shot) and time.monotonic() < deadline:
                shot = self.x.screenshot_rgb()
            self.assertEqual(misses(shot)[:5], [])

            # Where the upper picture steps from red 255 to red 0 (x 255 to 256), the
            # device pixels between are blended, as one smooth enlargement gives: neither
            # copied pixel for pixel nor blurred over more than the step.
            w, _, data = shot

            def red(X, Y):
                return data[((top + Y) * w + left + X) * 3]
            self.assertIsNotNone(composition.expected(255, 150))
            reds = [red(X, 300) for X in range(508, 516)]
            self.assertGreaterEqual(min(reds[:2]), 250, reds)   # 254 and 255 themselves
            self.assertLessEqual(max(reds[-2:]), 5, reds)       # 0 and 1 themselves
            between = [r for r in reds if 10 < r < 245]
            self.assertIn(len(between), (1, 2), reds)


if __name__ == "__main__":
    unittest.main()
