# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The focus ring stands out on any skin: round every item the keyboard reaches, in both
states of the screen, one of its two lines has a contrast of at least 3:1 (WCAG's
non-text contrast) against the skin pixels it covers. Both are read from the frames the
launcher draws: the skin from the first frame, which shows no ring yet, the ring from the
frame that shows it on the item. Run on the demo's skin and on a skin in one flat
mid-grey, where a single light line would fall below 3:1."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import bundle, display  # noqa: E402

import composition  # noqa: E402
import screenrun  # noqa: E402
from test_screen_keys import BOUNDS  # noqa: E402
from test_screen_paint import subscribe_beforehand  # noqa: E402

BUILD = os.environ.get("VUR_BUILD_DIR", "")
GREY = (0x99, 0x99, 0x99)
# The Tab order from the default focus, and the item each press reaches.
ORDER = {False: ["joined", "panel", "play", "link", "signup"],
         True: ["link", "panel", "play"]}


def luminance(rgb):
    def channel(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def ring_contrasts(skin, ringed, bounds):
    """For each pixel of the ring's outer line and the inner-line pixel next to it: the
    better of their two contrasts against the skin under them."""
    l, t, r, b = bounds
    out = []
    for x in range(l - 2, r + 2):
        for y in range(t - 2, b + 2):
            if x not in (l - 2, r + 1) and y not in (t - 2, b + 1):
                continue  # not on the outer line
            inner = (min(max(x, l - 1), r), min(max(y, t - 1), b))
            out.append((max(contrast(ringed.at(x, y), skin.at(x, y)),
                            contrast(ringed.at(*inner), skin.at(*inner))), (x, y)))
    return out


class RingContrast(display.DisplayCase):
    backend = "x11"

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)

    def check_states(self, make):
        for subscribed in (False, True):
            b = make(subscribed)
            with self.subTest(subscribed=subscribed), screenrun.ScreenRun(self.x, b) as s:
                frame, _, _ = s.wait_first_frame()
                skin = s.render(frame)
                for name in ORDER[subscribed]:
                    s.x.key("Tab")
                    s.wait_line(r"^vur: focus %s$" % name)
                    frame, _, _ = s.wait_paint()
                    ringed = s.render(frame)
                    worst = min(ring_contrasts(skin, ringed, BOUNDS[name]))
                    self.assertGreaterEqual(worst[0], 3.0, "round %s at %s" % (name, worst[1]))
                s.x.key("ctrl+w")
                self.assertEqual(s.wait_exit(), 0)

    @screenrun.skip_unless_demo_built(BUILD)
    def test_the_demo_skin(self):
        def make(subscribed):
            b = screenrun.copy_demo_bundle(BUILD, os.path.join(self.tmp.name, str(subscribed)))
            if subscribed:
                subscribe_beforehand(b, "Demo%0020Game")  # the stored key codes the space
            return b
        self.check_states(make)

    def test_a_flat_mid_grey_skin(self):
        def make(subscribed):
            work = os.path.join(self.tmp.name, "grey-%s" % subscribed)
            os.makedirs(work)
            spec = {"name": "Ab", "link_url": None, "subscribe_url": "http://127.0.0.1:9/s",
                    "lower": composition.write_skin(os.path.join(work, "lower.png"), 700, 397,
                                                    lambda x, y: GREY),
                    "upper": composition.write_skin(os.path.join(work, "upper.png"), 700, 300,
                                                    lambda x, y: GREY)}
            b = bundle.make_bundle(os.path.join(work, "b"), manifest=spec)
            if subscribed:
                subscribe_beforehand(b, "Ab")
            return b
        self.check_states(make)

    def test_the_measure(self):
        # The two lines against the grey: a light line alone would not be seen.
        self.assertLess(contrast((255, 255, 175), GREY), 3.0)
        self.assertGreaterEqual(contrast((0, 0, 0), GREY), 3.0)
        self.assertAlmostEqual(contrast((255, 255, 255), (0, 0, 0)), 21.0, places=3)


if __name__ == "__main__":
    unittest.main()
