# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""DemoGame under a private X server: its window, its text, and the three ways it quits
(Escape, the close box, VUR_DEMO_GAME_EXIT_MS). It writes nothing unless asked."""
import os
import re
import subprocess
import tempfile
import unittest

from harness import display, files, xserver

GAME = os.path.join(os.environ.get("VUR_BIN_DIR", ""), "DemoGame")
BACKGROUND = (28, 40, 64)
LIMIT = 60  # seconds; an upper bound for events, never a pause


def wait_for(predicate, what, timeout=LIMIT):
    return xserver.wait_for(predicate, what, timeout)


def read(path):
    return files.read_text(path, "")


@unittest.skipUnless(os.path.exists(GAME) and display.available("x11", tools=("xwininfo",)),
                     "needs DemoGame, Xvfb, openbox, xdotool")
class DemoGameTest(unittest.TestCase):
    def setUp(self):
        self.x = display.open_display(backend="x11")
        self.addCleanup(self.x.stop)
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.report = os.path.join(self.tmp.name, "report.txt")

    def start(self, exit_ms=None, report=True):
        env = dict(self.x.env)
        env.pop("VUR_DEMO_GAME_EXIT_MS", None)
        env.pop("VUR_DEMO_GAME_REPORT", None)
        if exit_ms is not None:
            env["VUR_DEMO_GAME_EXIT_MS"] = exit_ms
        if report:
            env["VUR_DEMO_GAME_REPORT"] = self.report
        game = subprocess.Popen([GAME], env=env, cwd=self.tmp.name,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.addCleanup(lambda: game.poll() is None and (game.kill(), game.wait()))
        return game

    def window_of(self, game):
        wait_for(lambda: "shown" in read(self.report), "the window to be shown")
        out = self.x.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(game.pid), "--name", "^DemoGame$"],
                         capture_output=True, text=True, timeout=LIMIT).stdout.split()
        self.assertEqual(len(out), 1, out)
        return out[0]

    def finish(self, game):
        out, err = game.communicate(timeout=LIMIT)
        self.assertEqual(game.returncode, 0, err)
        return out, err

    def test_window_title_size_and_text_then_escape_quits(self):
        game = self.start()
        window = self.window_of(game)
        info = self.x.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
        self.assertRegex(info, r"Width: 640\b")
        self.assertRegex(info, r"Height: 480\b")
        left = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
        top = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1))

        corners = ((0, 0), (639, 0), (0, 479), (639, 479))
        shot = {}

        def pixel(x, y):
            width, rgb = shot["width"], shot["rgb"]
            i = ((top + y) * width + left + x) * 3
            return tuple(rgb[i:i + 3])

        def painted():
            # Mapped comes before the first frame reaches the screen: look until it has.
            shot["width"], _, shot["rgb"] = self.x.screenshot_rgb()
            return all(pixel(*corner) == BACKGROUND for corner in corners)

        wait_for(painted, "the game's first frame on screen")
        # The first lines of text lie in the top band of the margin-inset area.
        inked = sum(1 for y in range(32, 120) for x in range(32, 400, 2) if pixel(x, y) != BACKGROUND)
        self.assertGreater(inked, 100, "no text drawn")

        self.x.run(["xdotool", "windowactivate", "--sync", window], timeout=LIMIT)
        self.x.run(["xdotool", "key", "Escape"], timeout=LIMIT)
        self.finish(game)
        self.assertEqual(read(self.report).split("\n"), ["started", "shown", "quit escape", ""])

    def test_close_box_quits(self):
        game = self.start()
        window = self.window_of(game)
        self.x.run(["xdotool", "windowactivate", "--sync", window], timeout=LIMIT)
        self.x.run(["xdotool", "key", "alt+F4"], timeout=LIMIT)  # the window manager's Close
        self.finish(game)
        self.assertTrue(read(self.report).endswith("quit close\n"), read(self.report))

    def test_quits_by_itself_and_writes_nothing_unless_asked(self):
        game = self.start(exit_ms="300", report=False)
        out, err = self.finish(game)
        self.assertEqual(out, b"")
        self.assertEqual(os.listdir(self.tmp.name), [])
        # Outside its bundle the game has no cursor plug-in, and the cursor part says so;
        # nothing else is written.
        for line in err.decode(errors="replace").splitlines():
            self.assertRegex(line, r"^DemoGame: .*(custom cursors|slot \d+ stays empty)$")

    def test_an_exit_time_that_is_no_number_is_ignored(self):
        for text in ("abc", "-5", "12x", "99999999999999999999"):
            with self.subTest(text=text):
                if os.path.exists(self.report):
                    os.remove(self.report)
                game = self.start(exit_ms=text)
                window = self.window_of(game)
                self.x.run(["xdotool", "windowactivate", "--sync", window], timeout=LIMIT)
                self.x.run(["xdotool", "key", "Escape"], timeout=LIMIT)
                self.finish(game)
                self.assertTrue(read(self.report).endswith("quit escape\n"), read(self.report))


if __name__ == "__main__":
    unittest.main()
