# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The demo bundle's first frame, as the launcher draws it, is exactly the reference frame
kept in tests/fixtures/demo-first-frame.png: start-up work may move (threads, order, caches),
the frame may not. On a difference the actual frame and a difference picture are written
next to the test's log, in the build folder."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import xserver  # noqa: E402

import screenrun  # noqa: E402

BUILD = os.environ.get("VUR_BUILD_DIR", "")
SOURCE = os.environ.get("VUR_SOURCE_DIR", "")
REFERENCE = os.path.join(SOURCE, "tests", "fixtures", "demo-first-frame.png")


@screenrun.skip_unless_demo_built(BUILD)
class DemoFirstFrame(unittest.TestCase):
    def test_the_first_frame_is_the_reference_frame(self):
        with tempfile.TemporaryDirectory() as tmp:
            bundle = screenrun.copy_demo_bundle(BUILD, tmp)
            with xserver.XServer(wm=True) as x, screenrun.ScreenRun(x, bundle) as s:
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


if __name__ == "__main__":
    unittest.main()
