# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The demo bundle's first frame, as the launcher draws it, is exactly the reference frame
kept in tests/fixtures/demo-first-frame.png: start-up work may move (threads, order, caches),
the frame may not. On a difference the actual frame and a difference picture are written
next to the test's log, in the build folder.

The sign-up box is made after the first frame, which draws its look in its place: on the
screen, the box's pixels are the same before and after the real box arrives (the caret
steady: gtk-cursor-blink off)."""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import display, xserver  # noqa: E402

import screenrun  # noqa: E402

BUILD = os.environ.get("VUR_BUILD_DIR", "")
SOURCE = os.environ.get("VUR_SOURCE_DIR", "")
REFERENCE = os.path.join(SOURCE, "tests", "fixtures", "demo-first-frame.png")

BOX = (469, 358, 204, 20)      # the sign-up box (471, 360, 200 x 16) and a pixel round it
FOCUS_BORDER = (0x3a, 0x6e, 0xa5)  # the box's own style, focused
NEUTRAL = (5, 5)               # a content point on no button


def steady_caret(b):
    """The toolkit's settings for the launcher: a caret that does not blink."""
    folder = os.path.join(b.config_home, "gtk-3.0")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "settings.ini"), "w") as f:
        f.write("[Settings]\ngtk-cursor-blink = false\n")


def held_back_run(x, b):
    """The screen with its real sign-up box held back until release(s)."""
    return screenrun.ScreenRun(x, b, env={"VUR_HOLD_EDIT_BOX": "1"})


def release(s):
    """Lets the launcher make the real box; returns how many keys it handed to it."""
    os.kill(s.proc.pid, signal.SIGUSR1)
    return int(s.wait_line(r"^vur: real edit box (\d+)$").group(1))


def box_pixels(s):
    return s.screenshot().crop(*BOX)


def box_when_focused(s):
    """The box's pixels once the window has the keyboard and the box shows it."""
    def focused():
        shot = box_pixels(s)
        return shot if shot.at(2, 2) == FOCUS_BORDER else None
    return xserver.wait_for(focused, "the sign-up box focused on the screen", screenrun.TIMEOUT)


def box_after_real_box(s):
    """The box's pixels once the frame with the real box is on the screen."""
    s.wait_paint()
    # A pointer move handled after that frame: the frame went to the server before it.
    s.move(*NEUTRAL)
    return box_pixels(s)


@screenrun.skip_unless_demo_built(BUILD)
class DemoFirstFrame(unittest.TestCase):
    def test_the_first_frame_is_the_reference_frame(self):
        with tempfile.TemporaryDirectory() as tmp:
            bundle = screenrun.copy_demo_bundle(BUILD, tmp)
            with display.session(backend="x11") as x, screenrun.ScreenRun(x, bundle) as s:
                s.wait_first_frame()
                path = s.wait_line(r"vur: render 1 (\S+)$").group(1)
                actual = screenrun.read_png_rgb(path)
                expected = screenrun.read_png_rgb(REFERENCE)
                if actual != expected:
                    out = os.path.join(BUILD, "demo-first-frame")
                    os.makedirs(out, exist_ok=True)
                    shutil.copy(path, os.path.join(out, "actual.png"))
                    subprocess.run(["compare", REFERENCE, path, os.path.join(out, "diff.png")],
                                   capture_output=True)
                    self.fail("the first frame differs from the reference; see " + out)

    def test_the_box_looks_the_same_before_and_after_the_real_box(self):
        with tempfile.TemporaryDirectory() as tmp:
            bundle = screenrun.copy_demo_bundle(BUILD, tmp)
            steady_caret(bundle)
            with display.session(backend="x11") as x, held_back_run(x, bundle) as s:
                _, _, state = s.wait_first_frame()
                self.assertEqual(state, "-e")
                before = box_when_focused(s)
                self.assertEqual(release(s), 0)
                after = box_after_real_box(s)
                differ = [(px, py, before.at(px, py), after.at(px, py))
                          for py in range(BOX[3]) for px in range(BOX[2])
                          if before.at(px, py) != after.at(px, py)]
                self.assertEqual(differ, [], "the box's pixels (x, y in the box's surround, "
                                 "before, after) change when the real box arrives")


if __name__ == "__main__":
    unittest.main()
