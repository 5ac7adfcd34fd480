# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The reference test fails, and shows where, when a drawing changes: one pixel changed in
a skin makes the screen differ in exactly that pixel, named, with a diff image marking it."""
import os
import shutil
import tempfile
import unittest

from harness import gui, png
import reftest

CHANGED = (350, 150)  # a pixel of the upper skin, drawn where it lies on the screen


class ReferenceTestCatchesTest(unittest.TestCase):
    def test_a_pixel_changed_in_a_skin_shows_in_the_diff_image(self):
        case = reftest.Case(os.path.join(reftest.HERE, "fixture-basic"))
        with tempfile.TemporaryDirectory(prefix="vur-reftest-") as folder:
            product = os.path.join(folder, "product")
            shutil.copytree(gui.source_path("tests", "fixtures", "basic"), product)
            width, height, pixels = png.read_png(os.path.join(product, "upper.png"))

            def pixel(x, y):
                i = (y * width + x) * 4
                if (x, y) == CHANGED:
                    return tuple(255 - v for v in pixels[i:i + 3])
                return tuple(pixels[i:i + 3])
            png.write_png(os.path.join(product, "upper.png"), width, height, pixel)

            out = os.path.join(folder, "drawn")
            reftest.draw(os.path.join(product, "manifest.ini"), out)
            problem = reftest.compare(os.path.join(case.folder, "screen.png"),
                                      os.path.join(out, "screen.png"))
            self.assertIsNotNone(problem)
            self.assertIn("in 1 pixels, the first at (350, 150)", problem)
            diff = os.path.join(out, "screen.diff.png")
            self.assertIn(diff, problem)
            dw, dh, marks = png.read_png(diff)
            red = [(i // 4 % dw, i // 4 // dw) for i in range(0, len(marks), 4)
                   if tuple(marks[i:i + 4]) == (255, 0, 0, 255)]
            self.assertEqual(red, [CHANGED])
            # The unchanged pictures still match.
            self.assertIsNone(reftest.compare(os.path.join(case.folder, "dialog.png"),
                                              os.path.join(out, "dialog.png")))


if __name__ == "__main__":
    unittest.main()
