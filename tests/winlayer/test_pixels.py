# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Where the content view is on screen, by its pixels: a probe paints its view in one
colour; the screenshot shows that colour exactly from the content origin to its last
pixel, and the window manager's frame right outside it. The program's own render of the
view agrees."""
import os
import tempfile
import unittest

from harness import display, gui, xserver

UI = gui.source_path("resources", "VUR.ui")
FILL = (0x33, 0x66, 0xCC)


def pixel(shot, x, y):
    width, _, data = shot
    i = (y * width + x) * 3
    return tuple(data[i:i + 3])


class PixelsTest(unittest.TestCase):
    def test_view_fills_exactly_the_content_below_the_title_bar(self):
        with display.session(backend="x11") as x, gui.Probe(x, UI, "VUR", "--fill", "3366CC") as p:
            p.activate()
            p.command("invalidate", "INVALIDATED")
            p.take_until("WM_PAINT")
            p.sync()
            shot = x.screenshot_rgb()
            ox, oy = p.origin
            inside = [(0, 0), (699, 0), (0, 449), (699, 449), (350, 225)]
            outside = [(0, -1), (350, -1), (-1, 0), (700, 0), (0, 450), (699, 450)]
            for cx, cy in inside:
                with self.subTest(inside=(cx, cy)):
                    self.assertEqual(pixel(shot, ox + cx, oy + cy), FILL)
            for cx, cy in outside:
                with self.subTest(outside=(cx, cy)):
                    self.assertNotEqual(pixel(shot, ox + cx, oy + cy), FILL)

    def test_own_render_of_the_view(self):
        with display.session(backend="x11") as x, gui.Probe(x, UI, "VUR", "--fill", "3366CC") as p, \
                tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "view.ppm")
            before, line = p.command("render " + path, "RENDERED")
            self.assertEqual(line, "RENDERED %s 700 450" % path)
            with open(path, "rb") as f:
                width, height, data = xserver.parse_ppm(f.read())
            self.assertEqual((width, height), (700, 450))
            self.assertEqual(set(zip(data[0::3], data[1::3], data[2::3])), {FILL})


if __name__ == "__main__":
    unittest.main()
