# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The start screen at two device pixels per point, on both backends: X11 with GDK_SCALE=2
and a Wayland output at scale 2 show the same pixels, and outside the texts and the edit
box every skin pixel is a crisp block of 2 x 2 device pixels. The hover zones lie at
doubled coordinates. With two outputs at different scales (sway), the screen draws at the
scale of the output it is on, and again at the other one's when it moves there."""
import os
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import bundle, display, gui, xserver  # noqa: E402

import composition  # noqa: E402
import screenrun  # noqa: E402
from test_screen_paint import skins  # noqa: E402
from test_screen_zones import edge_points, flags_for, ZONES  # noqa: E402

NEUTRAL = (350, 150)
WIDTH, HEIGHT = 700, 450
HAVE_X11 = display.available("x11", tools=("xwininfo", "import"))
HAVE_WAYLAND = display.available("wayland")


def crop(shot, left, top, width, height):
    w, _, data = shot
    return b"".join(data[((top + y) * w + left) * 3:((top + y) * w + left + width) * 3]
                    for y in range(height))


def blocks_missed(pixels, scale):
    """Content points whose scale x scale device pixels are not all the skin's pixel
    (outside the texts and the edit box, which composition leaves out)."""
    row = WIDTH * scale * 3
    missed = []
    for y in range(HEIGHT):
        for x in range(WIDTH):
            want = composition.expected(x, y)
            if want is None:
                continue
            for dy in range(scale):
                i = (y * scale + dy) * row + x * scale * 3
                got = pixels[i:i + scale * 3]
                if got != bytes(want) * scale:
                    missed.append((x, y, dy, tuple(got[:3]), want))
                    break
            if len(missed) > 5:
                return missed
    return missed


# The sign-up box's corner, and the border it shows while it has the keyboard.
EDIT_BOX_CORNER = (471, 360)
FOCUSED_BORDER = bytes((0x3a, 0x6e, 0xa5))


# Where the empty box's caret stands, and a point of the box's inside beside it: the caret
# blinks, so the two backends' pictures are taken while each shows it.
CARET = (475, 366)
BOX_INSIDE = (481, 366)


def pixel(pixels, scale, point):
    x, y = point
    i = (y * scale * WIDTH * scale + x * scale) * 3
    return pixels[i:i + 3]


def box_focused(pixels, scale):
    return (pixel(pixels, scale, EDIT_BOX_CORNER) == FOCUSED_BORDER
            and pixel(pixels, scale, CARET) != pixel(pixels, scale, BOX_INSIDE))


def settled_content(take, scale, focused_box=False, timeout=screenrun.TIMEOUT):
    """The content's device pixels once they show the skin in crisp blocks (the first
    frames on the screen may still be on their way) and, with focused_box, the sign-up box
    with the keyboard (it shows the focus only once its window is the active one) and its
    caret in the shown part of its blink."""
    deadline = time.monotonic() + timeout
    while True:
        pixels = take()
        missed = blocks_missed(pixels, scale)
        settled = not missed and (not focused_box or box_focused(pixels, scale))
        if settled or time.monotonic() > deadline:
            return pixels, missed


class ScaleTwo(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        manifest = {"name": "Ab", "link_url": None}
        manifest.update(skins(self.tmp.name))
        self.bundle = bundle.make_bundle(os.path.join(self.tmp.name, "b"), manifest=manifest)

    def x11_content(self, check_zones=False):
        # The 1,400 x 900 device pixels of the window fit on the screen.
        with display.session(backend="x11", size=(1600, 1200), scale=2) as x, \
                screenrun.ScreenRun(x, self.bundle) as s:
            s.wait_first_frame()
            left, top, width, height = x.content_box(s.window)
            self.assertEqual((width, height), (2 * WIDTH, 2 * HEIGHT))
            if check_zones:
                def move(px, py):
                    x.move_pointer(left + 2 * px, top + 2 * py)
                    return s.wait_line(r"^vur: move %d %d (\S+) (\S+)$" % (px, py)).group(1)
                for name in ("Play", "panel button"):
                    _, l, r, t, b = ZONES[name]
                    for point, _ in edge_points(l, r, t, b):
                        with self.subTest(zone=name, point=point):
                            self.assertEqual(move(*point), flags_for(point))
                    self.assertEqual(move(*NEUTRAL), "0000")
            return settled_content(
                lambda: crop(x.screenshot_rgb(), left, top, 2 * WIDTH, 2 * HEIGHT), 2,
                focused_box=True)

    def wayland_content(self):
        # 900 x 600 points: room for the screen's 700 x 450.
        with display.session(backend="wayland", outputs=[(1800, 1200, 2)]) as w:
            with screenrun.ScreenRun(w, self.bundle) as s:
                s.wait_first_frame()
                left, top = s.origin  # in the output's points
                return settled_content(
                    lambda: crop(w.screenshot_rgb(), 2 * left, 2 * top, 2 * WIDTH, 2 * HEIGHT), 2,
                    focused_box=True)

    @unittest.skipUnless(HAVE_X11, "needs Xvfb, openbox, xdotool, xwininfo and ImageMagick")
    def test_x11_crisp_blocks_and_zones_at_doubled_coordinates(self):
        _, missed = self.x11_content(check_zones=True)
        self.assertEqual(missed, [])

    @unittest.skipUnless(HAVE_X11 and HAVE_WAYLAND, "needs both display servers")
    def test_x11_and_wayland_show_the_same_pixels(self):
        x11, missed = self.x11_content()
        self.assertEqual(missed, [])
        way, missed = self.wayland_content()
        self.assertEqual(missed, [])
        if x11 != way:
            row = 2 * WIDTH * 3
            diff = [(i % row // 3, i // row) for i in range(0, len(x11), 3)
                    if x11[i:i + 3] != way[i:i + 3]]
            self.fail("%d device pixels differ, e.g. at %s" % (len(diff), diff[:8]))

    @unittest.skipUnless(HAVE_WAYLAND, "sway, swaymsg or grim is missing")
    def test_each_output_draws_at_its_own_scale(self):
        # The first output at scale 2, a second one beside it at scale 1.
        with display.session(backend="wayland", outputs=[(1800, 1200, 2), (1000, 700, 1)]) as w:
            second = w.output(w.outputs[1])
            with screenrun.ScreenRun(w, self.bundle) as s:
                s.wait_first_frame()

                def output_content(output, scale):
                    rect = w.output(output)["rect"]
                    content = w.window(s.window)["content"]
                    left, top = content[0] - rect["x"], content[1] - rect["y"]

                    def take():
                        out = w.run(["grim", "-o", output, "-t", "ppm", "-"],
                                    capture_output=True, check=True).stdout
                        return crop(xserver.parse_ppm(out), scale * left, scale * top,
                                    scale * WIDTH, scale * HEIGHT)
                    return settled_content(take, scale)

                _, missed = output_content("HEADLESS-1", 2)
                self.assertEqual(missed, [], "on the output at scale 2")
                w.swaymsg("[con_id=%d] move container to output %s" % (s.window, second["name"]))
                gui.wait_until(lambda: w.window(s.window)["content"][0] >= second["rect"]["x"],
                               screenrun.TIMEOUT, "the screen on the second output")
                _, missed = output_content(second["name"], 1)
                self.assertEqual(missed, [], "on the output at scale 1")


if __name__ == "__main__":
    unittest.main()
