# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The road of one run, with the demo product as the build assembles it: the screen opens,
the player types an address and presses the panel button, the demo server gets the
subscription, a box reports success, the badge replaces the edit box, Play starts the demo
game, the game shows itself and ends, and the launcher exits 0. It runs on the display
backend the environment names (harness/display.py).

The demo container points at a fixed port; this test packs the same manifest again for a
demo server on a free port, in a copy of the bundle."""
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import display  # noqa: E402
from harness.lines import LineProgram  # noqa: E402

import screenrun  # noqa: E402

BUILD = os.environ.get("VUR_BUILD_DIR", "")
DEMO = os.path.join(BUILD, "demo", "Demo")
MANIFEST = os.path.join(BUILD, "demo", "product", "demo.manifest")
# The subscribed screen as the display-free painting draws it, and the badge's place there.
SUBSCRIBED = os.path.join(os.environ.get("VUR_SOURCE_DIR", ""), "tests", "reftests",
                          "start-screen", "screen-subscribed.png")
BADGE = (460, 306, 221, 85)
SERVER = os.path.join(os.environ.get("VUR_SOURCE_DIR", ""), "demo", "server", "demo_server.py")


class DemoServer(LineProgram):
    def __init__(self):
        super().__init__([sys.executable, SERVER, "--port", "0"], None, stdin=None,
                         name="demo server")
        self.port = int(self.next_line().split()[2])

    def next_line(self, timeout=screenrun.TIMEOUT):
        """The server's next line; fails when none comes in time or the server ended."""
        return self.take_until(lambda line: True, timeout)[-1]

    def stop(self):
        self.end()


@display.skip_unless_available()
@unittest.skipUnless(os.path.exists(os.path.join(DEMO, "Contents", "Resources", "vur_mac",
                                                 "vur.vur")), "the demo bundle is not built")
class DemoRoad(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.server = DemoServer()
        self.bundle = screenrun.copy_demo_bundle(BUILD, self.tmp.name)
        root = self.bundle.path
        with open(os.path.join(root, "Contents", "Resources", ".cfg.txt"), "rb") as f:
            key_text = f.readline().strip().decode("mac_roman")
        with open(MANIFEST) as f:
            manifest = re.sub(r"127\.0\.0\.1:\d+", "127.0.0.1:%d" % self.server.port, f.read())
        path = os.path.join(self.tmp.name, "demo.manifest")
        with open(path, "w") as f:
            f.write(manifest)
        container = os.path.join(root, "Contents", "Resources", "vur_mac", "vur.vur")
        subprocess.run([os.path.join(BUILD, "bin", "vurpack"), "build", path, key_text,
                        container], check=True, capture_output=True, timeout=60)

    def tearDown(self):
        self.server.stop()
        self.tmp.cleanup()

    def game_window(self, x):
        return x.windows_named("DemoGame")

    def assertBadgeOnScreen(self, s):
        """The panel on the screen as the subscribed screen's reference shows it: the badge
        drawn into the band after the first frame reaches the display too."""
        w, h, data = screenrun.read_png_rgb(SUBSCRIBED)
        want = screenrun.Image(w, h, data).crop(*BADGE)
        deadline = time.monotonic() + screenrun.TIMEOUT
        got = s.screenshot().crop(*BADGE)
        while got.data != want.data and time.monotonic() < deadline:
            got = s.screenshot().crop(*BADGE)
        differ = [(x, y) for y in range(BADGE[3]) for x in range(BADGE[2])
                  if got.at(x, y) != want.at(x, y)]
        self.assertEqual(differ[:5], [], "%d pixels of the badge differ" % len(differ))

    def test_the_road_of_one_run(self):
        with display.session() as x:
            env = {"VUR_DEMO_GAME_EXIT_MS": "2000"}
            with screenrun.ScreenRun(x, self.bundle, env=env) as s:
                _, _, state = s.wait_first_frame()
                self.assertEqual(state, "-e")
                self.assertEqual(s.window_name(s.window), "Demo Game")
                s.type_text("ann@example.com")
                self.assertEqual(s.move(570, 412), "0010")
                s.press()
                self.assertEqual(self.server.next_line(),
                                 "demo server: GET /subscribe?product=Demo%20Game"
                                 "&email=ann%40example.com HTTP/1.1")
                box = s.wait_other_window()
                s.dismiss(box)
                s.wait_paint(state="s-")
                self.assertBadgeOnScreen(s)
                self.assertEqual(s.move(350, 405), "1000")
                self.assertEqual(s.press(), "1000")
                deadline = time.monotonic() + screenrun.TIMEOUT
                while not self.game_window(x) and time.monotonic() < deadline:
                    time.sleep(0.05)
                self.assertTrue(self.game_window(x), "the demo game did not show")
                self.assertEqual(s.wait_exit(), 0)
            self.assertEqual(self.game_window(x), [])


if __name__ == "__main__":
    unittest.main()
