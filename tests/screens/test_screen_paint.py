# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The start screen's composition, pixel by pixel, with skins whose pixels encode their
own position: the band composed in place, the badge over the panel once subscribed, each
highlight on and off, the texts by region, and the same on the real screen."""
import os
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import bundle, display  # noqa: E402

import composition  # noqa: E402
import screenrun  # noqa: E402

NEUTRAL = (350, 150)  # in the upper picture, outside every zone
ZONE_POINTS = {0: (350, 405), 1: (120, 418), 2: (570, 412), 3: (570, 391)}


def skins(work, lower_size=(700, 397), upper_size=(700, 300)):
    lower = composition.write_skin(os.path.join(work, "lower.png"), *lower_size,
                                   screenrun.lower_pixel)
    upper = composition.write_skin(os.path.join(work, "upper.png"), *upper_size,
                                   screenrun.upper_pixel)
    return {"lower": lower, "upper": upper}


def subscribe_beforehand(b, name):
    """Stores the subscription preference as an earlier run would have."""
    folder = os.path.join(b.config_home, "vur")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "preferences"), "w") as f:
        f.write("[Preferences]\nVUR_%s_subscribed=1\n" % name)


class Composition(display.DisplayCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.work = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def make(self, subscribed=False, **sizes):
        manifest = {"name": "Ab", "strings": dict(bundle.DEFAULT_STRINGS, clifyhalsub="Joined")}
        manifest.update(skins(self.work, **sizes))
        b = bundle.make_bundle(os.path.join(self.work, "b"), manifest=manifest)
        if subscribed:
            subscribe_beforehand(b, "Ab")
        return b

    def assertFrame(self, image, **kw):
        bad = composition.mismatches(image, **kw)
        if bad:
            out = os.path.join(os.environ.get("VUR_BUILD_DIR", self.work),
                               "screen-%s.png" % self.id().split(".")[-1])
            composition.save_failure(image, out)
            self.fail(composition.report(bad) + "\n(actual frame: %s)" % out)

    def assertText(self, image, area, face, subscribed):
        def background(x, y):
            return self.background_behind_text(x, y, subscribed)
        marks = composition.ink(image, area, background)
        self.assertGreater(len(marks), 20, "no text drawn in %s" % (area,))
        faces = [c for _, _, c in marks if composition.close_to(c, face)]
        self.assertGreater(len(faces), 3, "text in %s is not in %s" % (area, face))

    @staticmethod
    def background_behind_text(x, y, subscribed):
        if y < 300:
            return screenrun.upper_pixel(x, y)
        return screenrun.lower_pixel(*composition.band_source(x, y - 300, subscribed))

    def test_not_subscribed_then_each_highlight_on_and_off(self):
        b = self.make()
        with screenrun.ScreenRun(self.x, b) as s:
            frame, flags, state = s.wait_first_frame()
            self.assertEqual((flags, state), ("0000", "-e"))
            image = s.render(frame)
            self.assertFrame(image)
            self.assertText(image, composition.NAME_AREA, composition.LIGHT_YELLOW, False)
            self.assertText(image, composition.JOINED_AREA, composition.JOINED_FACE, False)
            for index, point in ZONE_POINTS.items():
                with self.subTest(flag=index):
                    want = "".join("1" if i == index else "0" for i in range(4))
                    self.assertEqual(s.move(*point), want)
                    frame, _, _ = s.wait_paint(flags=want)
                    image = s.render(frame)
                    self.assertFrame(image, flags=want)
                    if index == 3:
                        self.assertText(image, composition.JOINED_AREA,
                                        composition.LIGHT_YELLOW, False)
                    self.assertEqual(s.move(*NEUTRAL), "0000")
                    frame, _, _ = s.wait_paint(flags="0000")
                    self.assertFrame(s.render(frame))

    def test_subscribed_badge_over_the_panel_and_no_text(self):
        b = self.make(subscribed=True)
        with screenrun.ScreenRun(self.x, b) as s:
            frame, flags, state = s.wait_first_frame()
            self.assertEqual(state, "s-")
            image = s.render(frame)
            self.assertFrame(image, subscribed=True)
            self.assertText(image, composition.NAME_AREA, composition.LIGHT_YELLOW, True)
            self.assertEqual(s.all_lines(r"^vur: edit box"), [])
            for index in (0, 1, 2):
                with self.subTest(flag=index):
                    want = "".join("1" if i == index else "0" for i in range(4))
                    self.assertEqual(s.move(*ZONE_POINTS[index]), want)
                    frame, _, _ = s.wait_paint(flags=want)
                    self.assertFrame(s.render(frame), subscribed=True, flags=want)
                    self.assertEqual(s.move(*NEUTRAL), "0000")

    def test_larger_skins_compose_the_same(self):
        b = self.make(lower_size=(760, 430), upper_size=(730, 340))
        with screenrun.ScreenRun(self.x, b) as s:
            frame, _, _ = s.wait_first_frame()
            self.assertFrame(s.render(frame))
            self.assertEqual(s.move(*ZONE_POINTS[0]), "1000")
            frame, _, _ = s.wait_paint(flags="1000")
            self.assertFrame(s.render(frame), flags="1000")

    def assertOnScreen(self, s, pointer=None, **kw):
        """The frame on the screen; a compositor's screenshot shows the pointer too, so
        the square of 64 pixels round it is left out."""
        def mismatches():
            bad = composition.mismatches(s.screenshot(), **kw)
            if pointer is None:
                return bad
            return [b for b in bad
                    if abs(b[0] - pointer[0]) >= 32 or abs(b[1] - pointer[1]) >= 32]
        # A frame reaches the screen after it was drawn: wait until it is there.
        deadline = time.monotonic() + 30
        bad = mismatches()
        while bad and time.monotonic() < deadline:
            bad = mismatches()
        self.assertEqual(bad, [], composition.report(bad or []))

    def test_the_real_screen_shows_the_frame(self):
        b = self.make()
        with screenrun.ScreenRun(self.x, b) as s:
            s.wait_first_frame()
            self.assertEqual(s.all_lines(r"^vur: edit box"), ["vur: edit box 471 360 200 16"])
            self.assertOnScreen(s)
            # Repainted from the pictures the display keeps: each highlight is cut from
            # the band's sheet there as in the bitmap.
            for index in (0, 1, 2):
                with self.subTest(flag=index):
                    want = "".join("1" if i == index else "0" for i in range(4))
                    self.assertEqual(s.move(*ZONE_POINTS[index]), want)
                    s.wait_paint(flags=want)
                    self.assertOnScreen(s, pointer=ZONE_POINTS[index], flags=want)
                    self.assertEqual(s.move(*NEUTRAL), "0000")


if __name__ == "__main__":
    unittest.main()
