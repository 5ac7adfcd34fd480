# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The plug-in on the road, on the display backend the environment names
(harness/display.py): the demo game loads libPivlet.so from its bundle, the player moves
into its window, switches between its cursors with 1, 2 and 0, leaves and comes back, and
quits with Escape. The cursors are set on the game's surface without a warning or a crash,
and each load is logged once. Reading the cursor that is really shown is an X11 test
(test_pivlet.py, through XFixes)."""
import os
import shutil
import subprocess
import tempfile
import unittest

from harness import display, files, gui

BUILD = os.environ.get("VUR_BUILD_DIR", "")
GAME_APP = os.path.join(BUILD, "demo", "Demo", "Contents", "MacOS", "DemoGame.app")
LOG_LINE = "InitializeCursor called"


@unittest.skipUnless(os.path.isdir(GAME_APP), "the demo bundle is not built")
class PivletRoad(display.DisplayCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)

    def test_cursors_switch_leave_and_return_then_the_game_quits(self):
        app = os.path.join(self.tmp.name, "game", "DemoGame.app")
        shutil.copytree(GAME_APP, app, symlinks=True)
        report = os.path.join(self.tmp.name, "game", "report.txt")
        self.x.share(os.path.join(self.tmp.name, "game"))
        env = dict(self.x.env, VUR_DEMO_GAME_REPORT=report)
        env.pop("VUR_DEMO_GAME_EXIT_MS", None)
        with open(os.path.join(self.tmp.name, "err"), "w") as err:
            game = self.x.popen([os.path.join(app, "Contents", "MacOS", "DemoGame")], env=env,
                                stdout=subprocess.DEVNULL, stderr=err)
        self.addCleanup(lambda: game.poll() is None and (game.kill(), game.wait()))
        gui.wait_until(lambda: "shown" in files.read_text(report, ""), what="the game shown")
        window = gui.wait_until(lambda: (self.x.windows_named("DemoGame") or [None])[0],
                                what="the game's window")
        self.x.activate(window)
        left, top = self.x.content_origin(window)
        outside = (max(left - 20, 0), max(top - 20, 0))
        inside = (left + 100, top + 100)
        for key in ("2", "1", "0", "2"):
            self.x.move_pointer(*inside)
            self.x.key(key)
            self.x.move_pointer(*outside)
        self.x.move_pointer(*inside)
        self.x.key("Escape")
        self.assertEqual(game.wait(gui.DEFAULT_TIMEOUT), 0)
        self.assertIn("quit escape", files.read_text(report, ""))
        err = files.read_text(os.path.join(self.tmp.name, "err"), "").splitlines()
        self.assertEqual([l for l in err if LOG_LINE in l], [LOG_LINE] * 2, err)
        self.assertEqual([l for l in err if "WARNING" in l or "CRITICAL" in l], [])


if __name__ == "__main__":
    unittest.main()
