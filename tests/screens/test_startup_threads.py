# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The start screen's start-up, with its worker thread, as the real launcher runs it: the demo
bundle opens, its first frame shows the pictures the worker decoded, and the launcher says
nothing on stderr. In the ThreadSanitizer build (scripts/run-tests, label "tsan") a race
between the worker and the main thread would be reported there; in any build a frame without
its pictures would fail."""
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import display  # noqa: E402

import screenrun  # noqa: E402

BUILD = os.environ.get("VUR_BUILD_DIR", "")


@screenrun.skip_unless_demo_built(BUILD)
class StartupThreads(unittest.TestCase):
    def test_the_pictures_arrive_and_nothing_is_reported(self):
        with tempfile.TemporaryDirectory() as tmp:
            bundle = screenrun.copy_demo_bundle(BUILD, tmp)
            for run in range(3):  # the worker and the toolkit meet in another order each time
                with display.session(backend="x11") as x, screenrun.ScreenRun(x, bundle) as s:
                    s.wait_first_frame()
                    w, h, data = screenrun.read_png_rgb(
                        s.wait_line(r"vur: render 1 (\S+)$").group(1))
                    frame = screenrun.Image(w, h, data)
                    # Both pictures are there: the upper one's probe pixel and the band's.
                    self.assertEqual(frame.at(350, 150), self.upper_probe, "run %d" % run)
                    self.assertEqual(frame.at(5, 445), self.lower_probe, "run %d" % run)
                    s.close_box()
                    # A sanitizer report would change the exit status. This test is about
                    # the threads, not the close box (the screen tests hold that): on two
                    # busy cores under the sanitizer a close asked for while the window
                    # manager is still busy with the window can go unheard, so it is asked
                    # for once more before the launcher counts as stuck.
                    try:
                        status = s.wait_exit(30)
                    except subprocess.TimeoutExpired:
                        try:
                            s.close_box()
                        except subprocess.CalledProcessError:
                            pass  # the window went in the meantime: the first close was heard
                        try:
                            status = s.wait_exit(120)
                        except subprocess.TimeoutExpired:
                            # Say what it had printed by then (a sanitizer report being
                            # written, or nothing).
                            self.fail("run %d: no exit after the close; stderr so far:\n%s"
                                      % (run, s.program.stderr_text()))
                    self.assertEqual(status, 0, s.program.stderr_text())
                    self.assertNotIn("Sanitizer", s.program.stderr_text())

    def setUp(self):
        def pixel(name, x, y):
            w, h, data = screenrun.read_png_rgb(os.path.join(BUILD, "demo", "skins", name))
            return screenrun.Image(w, h, data).at(x, y)
        self.upper_probe = pixel("upper.png", 350, 150)
        self.lower_probe = pixel("lower.png", 5, 145)

if __name__ == "__main__":
    unittest.main()
