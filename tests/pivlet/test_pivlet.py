# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The cursor plug-in as a game sees it: libPivlet.so dlopened by a test game in a real
window under Xvfb, the pointer moved with xdotool, and the cursor the X server really shows
read back through XFixes (size, hot spot, pixels).

The test game answers every command only after the X server has carried it out, and its
"sync" answers only after every pointer event sent to it so far has been handled, so each
reading below is taken at a known moment; readings are still polled with a deadline because
the server applies cursors on its own schedule.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from harness import display, memory
from harness.lines import LineProgram

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import curfiles  # noqa: E402

BIN = os.environ.get("VUR_BIN_DIR", "")
LIB = os.environ.get("VUR_LIB_DIR", "")
BUILD = os.environ.get("VUR_BUILD_DIR", "")
PLUGIN = os.path.join(LIB, "libPivlet.so")
GAME = os.path.join(BIN, "pivlet_testgame")
XFIXES = os.path.join(BIN, "pivlet_xfixes")
DEMO_CURSORS = os.path.join(BUILD, "demo", "cursors")
DEMO_GAME = os.path.join(BUILD, "demo", "Demo", "Contents", "MacOS", "DemoGame.app", "Contents",
                         "MacOS", "DemoGame")
DEADLINE = 20.0
LOG_LINE = "InitializeCursor called"

# Four-colour fixtures, each with its own colours and hot spot.
RED, GREEN, BLUE = (230, 20, 20, 255), (20, 200, 40, 255), (30, 40, 220, 255)
YELLOW, CYAN, MAGENTA = (240, 220, 10, 255), (0, 210, 210, 255), (200, 0, 200, 255)
ORANGE, GREY, WHITE = (250, 140, 0, 255), (120, 120, 120, 255), (250, 250, 250, 255)
BLACK, PINK, OLIVE = (5, 5, 5, 255), (255, 150, 190, 255), (110, 120, 20, 255)

A = {"name": "a.cur", "colours": (RED, GREEN, BLUE, YELLOW), "hot": (3, 5)}
B = {"name": "b.cur", "colours": (CYAN, MAGENTA, ORANGE, GREY), "hot": (16, 31)}
C = {"name": "c.cur", "colours": (WHITE, BLACK, PINK, OLIVE), "hot": (10, 2)}


def reading_of(fixture, hot=None):
    x, y = hot if hot is not None else fixture["hot"]
    return curfiles.expected_reading(fixture["colours"], x, y)


class Game(LineProgram):
    """One run of the test game; lines it prints are taken in order. Its stderr goes to a
    file, which the tests read whole."""

    def __init__(self, x, args, stderr_path, executable=GAME, env=None):
        self.stderr_path = stderr_path
        self.stderr = open(stderr_path, "w")
        super().__init__([executable] + args, env or x.env, stderr=self.stderr, name="test game")
        self.sync_count = 0
        self.take_ready()

    @property
    def seen(self):
        return self.lines

    def take_ready(self):
        ready = self.wait_for("ready ").split()
        self.xid = int(ready[1])
        self.set_geometry(ready[2:])

    def new_window(self):
        self.send("newwindow")
        self.take_ready()

    def wait_for(self, prefix, timeout=DEADLINE):
        return super().wait_for(prefix, timeout)

    def command(self, text, answer, timeout=DEADLINE):
        self.send(text)
        return self.wait_for(answer, timeout)

    def init(self, slot, path):
        self.command("init %d %s" % (slot, path), "done init")

    def set(self, slot):
        self.command("set %d" % slot, "done set")

    def sync(self):
        self.sync_count += 1
        token = str(self.sync_count)
        self.command("sync " + token, "done sync " + token)

    def set_geometry(self, fields):
        self.x, self.y, self.width, self.height = (int(v) for v in fields)

    def resize(self, width, height):
        self.command("resize %d %d" % (width, height), "done resize %d %d" % (width, height))
        self.set_geometry(self.command("geom", "geom ").split()[1:])

    def quit(self):
        status = self.stop(quit="quit", timeout=DEADLINE)
        self.stderr.close()
        return status

    def stderr_lines(self):
        with open(self.stderr_path) as f:
            return f.read().splitlines()


@unittest.skipUnless(os.path.exists(GAME), "needs the built test game")
class CursorTestCase(display.DisplayCase):
    """The class's X server (the cursor is read back through XFixes), a fresh test game
    for each test."""

    backend = "x11"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.files = tempfile.mkdtemp(prefix="pivlet-test-")
        for fixture in (A, B, C):
            cls.write(fixture["name"], curfiles.cursor_bytes(fixture["colours"], *fixture["hot"]))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.files, ignore_errors=True)

    @classmethod
    def write(cls, name, data):
        path = os.path.join(cls.files, name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def path(self, name):
        return os.path.join(self.files, name)

    def setUp(self):
        self.games = []

    def tearDown(self):
        for game in self.games:
            self.assertEqual(game.quit(), 0, "the test game did not end cleanly")
            # GLib and GTK report misuse as CRITICAL or WARNING lines; the plug-in causes none.
            complaints = [l for l in game.stderr_lines() if "-CRITICAL" in l or "-WARNING" in l]
            self.assertEqual(complaints, [])

    def start_game(self, *args, env=None):
        stderr_path = os.path.join(self.files, "stderr-%d.txt" % len(self.games))
        game = Game(self.x, ["--lib", PLUGIN] + list(args), stderr_path, env=env)
        self.games.append(game)
        return game

    # The pointer and the cursor.

    def pointer(self):
        out = self.x.run(["xdotool", "getmouselocation"], capture_output=True, text=True,
                         check=True, timeout=DEADLINE).stdout
        fields = dict(f.split(":", 1) for f in out.split() if ":" in f)
        return int(fields["x"]), int(fields["y"])

    def move(self, game, x, y):
        # xdotool's --sync waits for a change of position, so a move to where the pointer
        # already is (a new window opens under it) is no move at all.
        if self.pointer() != (x, y):
            self.x.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True,
                       timeout=DEADLINE)
        if game is not None:
            game.sync()

    def inside(self, game, dx=None, dy=None):
        self.move(game, game.x + (game.width // 2 if dx is None else dx),
                  game.y + (game.height // 2 if dy is None else dy))

    def outside(self, game):
        # The screen corner farthest from the window, clear of its frame.
        width, height = self.x.size
        x = 5 if game.x > width // 2 else width - 5
        y = 5 if game.y > height // 2 else height - 5
        self.move(game, x, y)

    def read_cursor(self):
        out = self.x.run([XFIXES] + ["%d,%d" % p for p in curfiles.PROBES], capture_output=True,
                         text=True, check=True, timeout=DEADLINE).stdout.split()
        w, h, xhot, yhot = (int(v) for v in out[1:5])
        return (w, h, xhot, yhot, tuple(out[5:]))

    def assert_cursor(self, expected, what):
        deadline = time.monotonic() + DEADLINE
        while True:
            seen = self.read_cursor()
            if seen == expected:
                return
            if time.monotonic() > deadline:
                self.fail("%s: the X server shows %r, expected %r" % (what, seen, expected))
            time.sleep(0.02)  # poll interval, not a wait for something to happen

    def assert_cursor_hot(self, hot):
        deadline = time.monotonic() + DEADLINE
        while self.read_cursor()[:4] != (32, 32) + hot:
            if time.monotonic() > deadline:
                self.fail("shows %r, expected a 32x32 cursor with hot spot %r"
                          % (self.read_cursor(), hot))
            time.sleep(0.02)
        # The hot spot lies on the drawn shape, not on a transparent pixel.
        out = self.x.run([XFIXES, "%d,%d" % hot], capture_output=True, text=True,
                         check=True).stdout.split()
        self.assertEqual(out[5][:2], "ff")

    def default_cursor(self, game):
        """What shows over the content while the plug-in shows nothing."""
        self.inside(game)
        return self.read_cursor()


class SelectionTests(CursorTestCase):
    def test_slot_zero_shows_on_first_entry_without_any_selection(self):
        game = self.start_game()
        self.outside(game)
        default = self.read_cursor()
        game.init(0, self.path("a.cur"))
        # The rectangle starts out assuming the pointer inside, so this first move in is no
        # entry at all; only after leaving does coming back count.
        self.inside(game)
        self.assert_cursor(default, "moving in before any exit")
        self.outside(game)
        self.assert_cursor(default, "outside")
        self.inside(game)
        self.assert_cursor(reading_of(A), "first entry, id 0 as at load")

    def test_none_while_nothing_current_then_entry_shows_nothing(self):
        game = self.start_game()
        default = self.default_cursor(game)
        game.init(0, self.path("a.cur"))
        game.set(-1)
        self.assert_cursor(default, "after SetCurrentCursor(-1) with nothing current")
        self.outside(game)
        self.inside(game)
        self.assert_cursor(default, "entry after -1")
        game.set(0)
        self.assert_cursor(reading_of(A), "slot 0 chosen afterwards")

    def test_empty_slot_shows_nothing_until_loaded(self):
        game = self.start_game()
        default = self.default_cursor(game)
        game.init(0, self.path("a.cur"))
        game.set(0)
        self.assert_cursor(reading_of(A), "slot 0")
        game.set(3)
        self.assert_cursor(default, "empty slot 3 chosen")
        game.init(3, self.path("b.cur"))
        self.assert_cursor(default, "slot 3 loaded, not chosen again yet")
        self.outside(game)
        self.inside(game)
        self.assert_cursor(reading_of(B), "next entry shows the loaded slot 3")
        game.set(-1)
        game.init(5, self.path("c.cur"))
        game.set(5)
        self.assert_cursor(reading_of(C), "a loaded slot chosen directly")

    def test_leave_and_reenter_restore_the_chosen_cursor(self):
        game = self.start_game()
        default = self.default_cursor(game)
        game.init(0, self.path("a.cur"))
        game.init(1, self.path("b.cur"))
        game.set(1)
        for round_trip in range(2):
            self.assert_cursor(reading_of(B), "inside, round %d" % round_trip)
            self.outside(game)
            self.assert_cursor(default, "outside, round %d" % round_trip)
            self.inside(game)
        self.assert_cursor(reading_of(B), "back inside")
        game.set(0)
        self.assert_cursor(reading_of(A), "another slot chosen after re-entry")

    def test_same_id_twice_leaves_one_cursor_on_the_stack(self):
        game = self.start_game()
        default = self.default_cursor(game)
        game.init(1, self.path("b.cur"))
        game.set(1)
        game.set(1)
        self.assert_cursor(reading_of(B), "chosen twice")
        game.set(-1)
        self.assert_cursor(default, "one -1 takes it away for good")

    def test_replaced_current_slot(self):
        game = self.start_game()
        default = self.default_cursor(game)
        game.init(0, self.path("a.cur"))
        game.set(0)
        game.init(0, self.path("c.cur"))
        self.assert_cursor(reading_of(A), "the replaced cursor stays until the next choice")
        game.set(0)
        self.assert_cursor(reading_of(C), "choosing the slot again shows its new cursor")
        game.set(-1)
        self.assert_cursor(default, "the old cursor was popped, not left below")
        game.set(0)
        game.init(0, self.path("a.cur"))
        self.outside(game)
        self.inside(game)
        self.assert_cursor(reading_of(A), "re-entry shows the slot's new cursor")


class FileTests(CursorTestCase):
    def test_hot_spot_comes_from_the_header_and_stays_inside_the_image(self):
        icon = {"name": "icon.ico", "colours": (GREEN, BLUE, RED, CYAN)}
        self.write("icon.ico", curfiles.icon_bytes(icon["colours"]))
        far = {"name": "far.cur", "colours": (MAGENTA, YELLOW, GREY, WHITE)}
        self.write("far.cur", curfiles.cursor_bytes(far["colours"], 200, 7))
        zero = {"name": "zero.cur", "colours": (ORANGE, PINK, OLIVE, BLACK)}
        self.write("zero.cur", curfiles.cursor_bytes(zero["colours"], 0, 0))
        cases = [
            # file, what the header holds, the hot spot shown
            (B, "hot spot (16, 31)", (16, 31)),
            (zero, "hot spot (0, 0)", (0, 0)),
            (icon, "an icon: planes 1, 32 bits (y clamped)", (1, 31)),
            (far, "hot spot (200, 7) (x clamped)", (31, 7)),
        ]
        game = self.start_game()
        self.default_cursor(game)
        for slot, (fixture, what, hot) in enumerate(cases):
            with self.subTest(what):
                game.init(slot, self.path(fixture["name"]))
                game.set(slot)
                self.assert_cursor(reading_of(fixture, hot), what)

    def test_files_that_give_no_cursor_leave_the_slot_as_it_was(self):
        with open(self.path("a.cur"), "rb") as f:
            good = f.read()
        cases = [
            ("a missing file", os.path.join(self.files, "missing.cur")),
            ("a folder", self.files),
            ("a 10-byte file", self.write("ten.cur", good[:10])),
            ("a 13-byte file", self.write("thirteen.cur", good[:13])),
            ("a header without an image", self.write("header.cur", good[:22])),
            ("an empty path", ""),
        ]
        game = self.start_game()
        self.default_cursor(game)
        game.init(0, self.path("a.cur"))
        game.set(0)
        for what, path in cases:
            with self.subTest(what):
                game.init(0, path)
                game.set(0)
                self.assert_cursor(reading_of(A), what)
                game.init(7, path)
                game.set(7)
                game.set(0)
                self.assert_cursor(reading_of(A), what + " into an empty slot, then slot 0")
        self.assertEqual(game.quit(), 0)
        self.assertEqual(game.stderr_lines().count(LOG_LINE), 1 + 2 * len(cases))

    def test_damaged_cursor_files_are_refused_with_one_line_and_the_slot_keeps_its_cursor(self):
        # Once the loader made a cursor of what it found and left the rest transparent: the
        # pointer vanished in the game, and nothing said why.
        with open(self.path("a.cur"), "rb") as f:
            good = f.read()
        cases = curfiles.damaged_cursors(good)
        game = self.start_game()
        self.default_cursor(game)
        game.init(0, self.path("a.cur"))
        game.set(0)
        for index, (what, data, _) in enumerate(cases):
            with self.subTest(what):
                game.init(0, self.write("damaged%d.cur" % index, data))
                game.set(0)
                self.assert_cursor(reading_of(A), what + ": the slot keeps its cursor")
        # No name at all is said in words too.
        game.init(0, "")
        game.command("initnull 0", "done init")
        game.set(0)
        self.assert_cursor(reading_of(A), "no file named: the slot keeps its cursor")
        self.assertEqual(game.quit(), 0)
        refusals = [l for l in game.stderr_lines() if l.startswith("Pivlet: ")]
        self.assertEqual(len(refusals), len(cases) + 2, refusals)
        for index, ((what, _, words), line) in enumerate(zip(cases, refusals)):
            self.assertTrue(line.startswith("Pivlet: cursor file %s " % self.path("damaged%d.cur" % index)),
                            (what, line))
            self.assertIn(words, line, what)
            self.assertTrue(line.endswith("; slot 0 keeps what it held"), (what, line))
        self.assertEqual(refusals[-2:], ["Pivlet: no cursor file named; slot 0 keeps what it held"] * 2)

    def test_pictures_too_large_for_a_cursor_are_refused_before_decoding(self):
        # A few kilobytes that decode to gigabytes once took the game down; the format's own
        # limit is 256 x 256, and only that format is read.
        with open(self.path("c.cur"), "rb") as f:
            padded = f.read() + bytes(4 * 1024 * 1024)
        cases = [
            ("a 1-bit PNG of 23180x23180", "huge.png", curfiles.huge_png_bytes(23180)),
            ("an SVG of 30000x30000", "huge.svg", curfiles.huge_svg_bytes(30000)),
            ("that PNG as a cursor file's picture", "png-entry.cur",
             curfiles.png_entry_file(curfiles.huge_png_bytes(23180))),
            ("a 257x257 cursor", "side257.cur", curfiles.bitmap_entry_file(257, 257)),
            ("a good cursor padded past 4 MiB", "padded.cur", padded),
        ]
        game = self.start_game()
        self.default_cursor(game)
        game.init(0, self.path("a.cur"))
        game.set(0)
        for what, name, data in cases:
            with self.subTest(what):
                path = self.write(name, data)
                started = time.monotonic()
                game.init(0, path)
                self.assertLess(time.monotonic() - started, 5.0, what)
                game.set(0)
                self.assert_cursor(reading_of(A), what + ": the slot keeps its cursor")
        self.assertLess(memory.status_kib(game.proc.pid, "VmHWM"), 256 * 1024)
        # The largest picture the format holds still makes a cursor.
        game.init(1, self.write("side256.cur", curfiles.bitmap_entry_file(256, 256)))
        game.set(1)
        deadline = time.monotonic() + DEADLINE
        while self.read_cursor() == reading_of(A):
            self.assertLess(time.monotonic(), deadline, "the 256x256 cursor never showed")
            time.sleep(0.02)  # poll interval
        self.assertEqual(game.quit(), 0)
        refusals = [l for l in game.stderr_lines() if l.startswith("Pivlet: cursor file ")]
        self.assertEqual(len(refusals), len(cases), refusals)
        for (what, name, _), line in zip(cases, refusals):
            self.assertIn(self.path(name), line, what)
            self.assertIn("slot 0 keeps what it held", line, what)

    def test_one_log_line_per_call(self):
        game = self.start_game("--early", "2", self.path("b.cur"))
        calls = [(0, "a.cur"), (0, "a.cur"), (16, "a.cur"), (-1, "b.cur"), (1, "missing.cur"),
                 (15, "c.cur")]
        for slot, name in calls:
            game.init(slot, self.path(name))
        game.set(0)
        game.set(-1)
        self.assertEqual(game.quit(), 0)
        lines = game.stderr_lines()
        self.assertEqual(lines.count(LOG_LINE), len(calls) + 1, lines)
        self.assertEqual([l for l in lines if "InitializeCursor" in l],
                         [LOG_LINE] * (len(calls) + 1))

    def test_demo_cursors(self):
        arrow = os.path.join(DEMO_CURSORS, "arrow.cur")
        crosshair = os.path.join(DEMO_CURSORS, "crosshair.cur")
        self.assertTrue(os.path.exists(arrow) and os.path.exists(crosshair),
                        "build the demo_cursors target first")
        game = self.start_game()
        default = self.default_cursor(game)
        readings = []
        for slot, path, hot in ((0, arrow, (1, 1)), (1, crosshair, (15, 15))):
            game.init(slot, path)
            game.set(slot)
            self.assert_cursor_hot(hot)
            readings.append(self.read_cursor())
        self.assertNotEqual(readings[0], readings[1])
        self.assertNotEqual(readings[0], default)

class IdTests(CursorTestCase):
    def test_ids_outside_the_slots_are_ignored(self):
        game = self.start_game()
        default = self.default_cursor(game)
        game.init(0, self.path("a.cur"))
        game.set(0)
        for slot in (16, -1, -2, 1000, 2147483647, -2147483648):
            game.init(slot, self.path("b.cur"))
        for slot in (16, -2, 1000, 2147483647, -2147483648):
            game.set(slot)
            self.assert_cursor(reading_of(A), "SetCurrentCursor(%d)" % slot)
        # Leaving and coming back still shows slot 0: the id did not change either.
        self.outside(game)
        self.inside(game)
        self.assert_cursor(reading_of(A), "re-entry after ignored ids")
        game.set(15)
        self.assert_cursor(default, "slot 15 stayed empty")
        game.init(15, self.path("c.cur"))
        game.set(15)
        self.assert_cursor(reading_of(C), "the last slot works")


class ReloadTests(CursorTestCase):
    def test_reloading_a_slot_releases_what_it_replaced(self):
        # Each 128 x 128 cursor is 64 KiB of picture in the game and as much again in the X
        # server; 4,000 reloads of one slot once kept every one of them (+258 MB in the game).
        path = self.write("r128.cur", curfiles.bitmap_entry_file(128, 128, CYAN, hot=(3, 4)))
        # In an address-sanitizer build freed memory is held back for a while; not here.
        env = dict(self.x.env)
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"),
                                                     "quarantine_size_mb=0"]))
        game = self.start_game(env=env)
        self.inside(game)
        servers = {"the game": game.proc.pid, "the X server": self.x.xvfb.pid}
        # The first reloads warm up what is made once: pools, caches, the server's cursor cache.
        game.command("reload 0 200 " + path, "done reload")
        before = {who: memory.status_kib(pid, "VmRSS") for who, pid in servers.items()}
        game.command("reload 0 4000 " + path, "done reload", timeout=120)
        for who, pid in servers.items():
            grown = memory.status_kib(pid, "VmRSS") - before[who]
            self.assertLess(grown, 10 * 1024, "%s grew by %d KiB" % (who, grown))
        self.assertEqual(self.read_cursor()[:4], (128, 128, 3, 4), "the last one loaded shows")
        game.set(-1)
        game.init(0, self.path("a.cur"))
        game.set(0)
        self.assert_cursor(reading_of(A), "the slot still takes a new cursor")


class ThreadTests(CursorTestCase):
    def test_calls_from_other_threads_take_effect_on_the_main_thread(self):
        # Four threads of the game load and choose cursors; the plug-in's state and the
        # toolkit are touched on the main thread only, so nothing races (once: a heap overflow
        # in the cursor stack), and the threads never wait for the main thread, so a main
        # thread that waits for them does not deadlock.
        threads, calls = 4, 300
        cases = [
            ("while the main thread chooses between its events", ""),
            ("while the main thread waits for the threads", "wait"),
        ]
        for what, mode in cases:
            with self.subTest(what):
                game = self.start_game()
                default = self.default_cursor(game)
                game.command("threads %d %d %s %s %s" % (threads, calls, self.path("a.cur"),
                                                         self.path("b.cur"), mode),
                             "done threads", 120)
                # Every call took effect, each thread's in its own order: slot k holds the
                # file thread k loaded last.
                last = A if calls % 2 == 1 else B
                for slot in range(threads):
                    game.set(slot)
                    self.assert_cursor(reading_of(last), "%s: slot %d" % (what, slot))
                game.set(-1)
                self.assert_cursor(default, what + ": none chosen")
                self.assertEqual(game.quit(), 0)
                self.assertEqual(game.stderr_lines().count(LOG_LINE), threads * calls)

    def test_a_flood_while_the_main_loop_stands_still_is_bounded(self):
        # 65,536 calls may wait for the main loop; the rest are dropped with one line.
        game = self.start_game()
        game.init(0, self.path("a.cur"))
        game.command("flood %d" % (65536 + 1000), "done threads", 120)
        self.assert_cursor(reading_of(A), "the calls that waited were carried out")
        self.assertEqual(game.quit(), 0)
        told = [l for l in game.stderr_lines() if "wait for the main loop" in l]
        self.assertEqual(len(told), 1, told)


class TrackingTests(CursorTestCase):
    def test_rectangle_keeps_its_first_size_when_the_window_grows(self):
        game = self.start_game("--size", "300", "200")
        default = self.default_cursor(game)
        game.init(0, self.path("a.cur"))
        game.set(0)
        game.resize(500, 360)
        self.assertEqual((game.width, game.height), (500, 360))
        cases = [
            ("old area", 150, 100, reading_of(A)),
            ("new area to the right", 400, 100, default),
            ("old area again", 290, 190, reading_of(A)),
            ("new area below", 150, 300, default),
            ("just right of the old edge", 300, 100, default),
            ("new corner", 450, 330, default),
            ("old corner", 299, 199, reading_of(A)),
        ]
        for what, dx, dy, expected in cases:
            self.inside(game, dx, dy)
            self.assert_cursor(expected, what)

    def test_content_without_a_window_of_its_own(self):
        # A box inside a bordered window: the border belongs to the window, not to the content.
        game = self.start_game("--box", "--border", "30", "--size", "240", "160")
        default = self.default_cursor(game)
        game.init(0, self.path("a.cur"))
        game.init(1, self.path("b.cur"))
        game.set(1)
        cases = [
            ("content", 120, 80, reading_of(B)),
            ("a child window that keeps its motion", 40, 30, reading_of(B)),
            ("window border left of the content", -15, 80, default),
            ("content again", 5, 100, reading_of(B)),
            ("window border below the content", 120, 175, default),
            ("the child again, from the border", 2, 2, reading_of(B)),
            ("window border above the child", 40, -10, default),
            ("content's last pixel", 239, 159, reading_of(B)),
        ]
        for what, dx, dy, expected in cases:
            self.inside(game, dx, dy)
            self.assert_cursor(expected, what)
        game.resize(400, 300)
        self.inside(game, 300, 250)
        self.assert_cursor(default, "grown area of the content")
        self.inside(game, 100, 100)
        self.assert_cursor(reading_of(B), "first area of the content")

    def test_no_window_at_the_first_call(self):
        game = self.start_game("--early", "0", self.path("a.cur"))
        default = self.default_cursor(game)
        game.set(0)
        self.assert_cursor(default, "chosen while the plug-in knows no window")
        game.init(1, self.path("b.cur"))
        self.assert_cursor(reading_of(A), "the first call with a window shows the chosen cursor")
        self.outside(game)
        self.assert_cursor(default, "outside: that call installed the tracking")
        self.inside(game)
        self.assert_cursor(reading_of(A), "back inside")


    def test_window_replaced_after_the_first_call(self):
        # The rectangle stays with the first window; the cursor follows the window found by
        # the latest InitializeCursor, and nothing refers to the destroyed one.
        game = self.start_game()
        default = self.default_cursor(game)
        game.init(0, self.path("a.cur"))
        game.set(0)
        self.assert_cursor(reading_of(A), "first window")
        game.new_window()
        self.inside(game)
        game.set(0)
        self.assert_cursor(default, "chosen while the known window is gone")
        game.init(1, self.path("b.cur"))
        self.assert_cursor(reading_of(A), "the new window found by the next call")
        self.outside(game)
        self.inside(game)
        self.assert_cursor(reading_of(A), "no rectangle on the new window takes it away")
        game.set(1)
        self.assert_cursor(reading_of(B), "choosing still works")
        game.set(-1)
        self.assert_cursor(default, "and so does none")


@unittest.skipUnless(shutil.which("strace"), "needs strace")
class SystemLogTests(CursorTestCase):
    def test_each_call_goes_to_the_system_log(self):
        # No log daemon needs to run: the system call that hands the line to the log socket
        # (or, with nobody listening there, the attempt to reach it) is what we count.
        trace = os.path.join(self.files, "trace.txt")
        probe = subprocess.run(["strace", "-o", os.devnull, "true"], capture_output=True)
        if probe.returncode != 0:
            self.skipTest("strace may not trace here")
        strace = ["-f", "-qq", "-o", trace, "-s", "256", "-e", "trace=connect,sendto,sendmsg",
                  GAME, "--lib", PLUGIN]
        game = Game(self.x, strace, os.path.join(self.files, "stderr-trace.txt"), "strace")
        self.games.append(game)
        for slot, name in ((0, "a.cur"), (1, "missing.cur"), (99, "b.cur")):
            game.init(slot, self.path(name))
        self.assertEqual(game.quit(), 0)
        with open(trace) as f:
            calls = f.read().splitlines()
        sent = [c for c in calls if ("sendto(" in c or "sendmsg(" in c) and LOG_LINE in c]
        tried = [c for c in calls if "connect(" in c and '"/dev/log"' in c and "= -1" in c]
        self.assertTrue(len(sent) == 3 or (not sent and len(tried) == 3), calls)


class GameGlueTests(CursorTestCase):
    """The demo game's cursor glue, in the bundle layout it documents."""

    def make_bundle(self):
        bundle = tempfile.mkdtemp(prefix="pivlet-bundle-", dir=self.files)
        contents = os.path.join(bundle, "DemoGame.app", "Contents")
        os.makedirs(os.path.join(contents, "MacOS"))
        os.makedirs(os.path.join(contents, "PlugIns"))
        os.makedirs(os.path.join(contents, "Resources", "cursors"))
        game = os.path.join(contents, "MacOS", "DemoGame")
        shutil.copy(GAME, game)  # a copy: /proc/self/exe sees through links
        shutil.copy(PLUGIN, os.path.join(contents, "PlugIns"))
        for name in ("arrow.cur", "crosshair.cur"):
            shutil.copy(os.path.join(DEMO_CURSORS, name),
                        os.path.join(contents, "Resources", "cursors"))
        return game, contents

    def start_glue(self, executable):
        stderr_path = os.path.join(self.files, "stderr-glue-%d.txt" % len(self.games))
        game = Game(self.x, ["--glue"], stderr_path, executable)
        self.games.append(game)
        return game

    def key(self, game, name):
        self.x.run(["xdotool", "windowfocus", "--sync", str(game.xid)], check=True,
                   timeout=DEADLINE)
        self.x.run(["xdotool", "key", name], check=True, timeout=DEADLINE)
        game.sync()

    def test_keys_choose_the_bundle_cursors(self):
        executable, _ = self.make_bundle()
        game = self.start_glue(executable)
        self.assertTrue(any("press 1 for the arrow, 2 for the crosshair, 0 for" in l
                            for l in game.seen), game.seen)
        default = self.default_cursor(game)
        self.key(game, "2")
        self.assert_cursor_hot((15, 15))
        self.key(game, "1")
        self.assert_cursor_hot((1, 1))
        arrow = self.read_cursor()
        self.outside(game)
        self.assert_cursor(default, "outside the game's content")
        self.inside(game)
        self.assert_cursor(arrow, "back over the content")
        self.key(game, "0")
        self.assert_cursor(default, "key 0")
        self.assertEqual(game.quit(), 0)
        self.assertEqual(game.stderr_lines().count(LOG_LINE), 2)

    def test_missing_pieces_leave_the_default_cursor(self):
        executable, contents = self.make_bundle()
        os.remove(os.path.join(contents, "Resources", "cursors", "crosshair.cur"))
        game = self.start_glue(executable)
        default = self.default_cursor(game)
        self.key(game, "2")
        self.assert_cursor(default, "key 2 with its cursor file missing")
        self.key(game, "1")
        self.assert_cursor_hot((1, 1))
        self.assertEqual(game.quit(), 0)
        self.assertTrue(any("crosshair.cur" in l for l in game.stderr_lines()))

        os.remove(os.path.join(contents, "PlugIns", "libPivlet.so"))
        game = self.start_glue(executable)
        default = self.default_cursor(game)
        self.key(game, "1")
        self.assert_cursor(default, "key 1 without the plug-in")
        self.assertEqual(game.quit(), 0)
        self.assertTrue(any("libPivlet.so" in l and "without custom cursors" in l
                            for l in game.stderr_lines()), game.stderr_lines())

        game = self.start_glue(GAME)  # not inside a bundle at all
        self.key(game, "1")
        self.assertEqual(game.quit(), 0)
        self.assertTrue(any("without custom cursors" in l for l in game.stderr_lines()))


@unittest.skipUnless(os.path.exists(DEMO_GAME), "needs the assembled demo bundle (demo_bundle)")
class DemoBundleTests(CursorTestCase):
    """The demo game itself, from the demo bundle: no barrier of ours, so every reading is
    polled until it shows what the step must lead to."""

    def test_demo_game_shows_its_two_cursors_over_its_content_only(self):
        report = os.path.join(self.files, "demo-report.txt")
        env = dict(self.x.env, VUR_DEMO_GAME_REPORT=report)
        stderr = open(os.path.join(self.files, "demo-stderr.txt"), "w+")
        proc = subprocess.Popen([DEMO_GAME], env=env, stdout=subprocess.DEVNULL, stderr=stderr)
        try:
            self.wait_for_file_line(report, "shown")
            search = ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^DemoGame$"]
            xid = self.x.run(search, capture_output=True, text=True, check=True,
                             timeout=DEADLINE).stdout.split()[0]
            left, top, width, height = self.client_geometry(xid)
            self.move(None, left + width // 2, top + height // 2)
            default = self.read_cursor()
            for key, hot in (("2", (15, 15)), ("1", (1, 1))):
                self.x.run(["xdotool", "windowfocus", "--sync", xid], check=True, timeout=DEADLINE)
                self.x.run(["xdotool", "key", key], check=True, timeout=DEADLINE)
                self.assert_cursor_hot(hot)
            arrow = self.read_cursor()
            self.outside_of(left, top, width, height)
            self.assert_cursor(default, "outside the demo game's content")
            self.move(None, left + 10, top + 10)
            self.assert_cursor(arrow, "back over the content")
            self.x.run(["xdotool", "key", "0"], check=True, timeout=DEADLINE)
            self.assert_cursor(default, "key 0")
        finally:
            proc.terminate()
            proc.wait(DEADLINE)
            stderr.seek(0)
            log = stderr.read()
            stderr.close()
        self.assertEqual(log.splitlines().count(LOG_LINE), 2, log)

    def wait_for_file_line(self, path, line):
        deadline = time.monotonic() + DEADLINE
        while True:
            if os.path.exists(path):
                with open(path) as f:
                    if line in f.read().splitlines():
                        return
            if time.monotonic() > deadline:
                self.fail("the demo game never reported %r" % line)
            time.sleep(0.02)  # poll interval

    def client_geometry(self, xid):
        out = self.x.run(["xwininfo", "-id", xid], capture_output=True, text=True, check=True,
                         timeout=DEADLINE).stdout
        fields = {}
        for line in out.splitlines():
            if ":" in line:
                name, value = line.strip().split(":", 1)
                fields[name] = value.strip()
        return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                int(fields["Width"]), int(fields["Height"]))

    def outside_of(self, left, top, width, height):
        screen_w, screen_h = self.x.size
        x = 5 if left + width // 2 > screen_w // 2 else screen_w - 5
        y = 5 if top + height // 2 > screen_h // 2 else screen_h - 5
        self.move(None, x, y)


class ExportTests(unittest.TestCase):
    def test_exactly_the_two_entry_points_are_exported(self):
        out = subprocess.run(["nm", "-D", "--defined-only", PLUGIN], capture_output=True,
                             text=True, check=True).stdout
        symbols = sorted(line.split()[-1] for line in out.splitlines() if line.strip())
        self.assertEqual(symbols, ["InitializeCursor", "SetCurrentCursor"], out)
        kinds = {line.split()[-1]: line.split()[-2] for line in out.splitlines() if line.strip()}
        self.assertEqual(set(kinds.values()), {"T"}, out)

    def test_needs_only_the_c_library_glib_and_its_decoder(self):
        # GTK, GDK, SDL and X11 are found in the game's process or loaded while it runs, so
        # an SDL or Xlib game does not pull GTK in, and nothing of the launcher comes along.
        out = subprocess.run(["readelf", "-d", PLUGIN], capture_output=True, text=True,
                             check=True).stdout
        needed = {l.split("[", 1)[1].rstrip("]") for l in out.splitlines() if "(NEEDED)" in l}
        # The dynamic loader is named where the C++ runtime inside uses thread-local storage.
        allowed = {"libc.so.6", "libm.so.6", "libdl.so.2", "libpthread.so.0", "librt.so.1",
                   "ld-linux-x86-64.so.2", "libgcc_s.so.1", "libstdc++.so.6", "libglib-2.0.so.0",
                   "libgobject-2.0.so.0", "libgdk_pixbuf-2.0.so.0"}
        self.assertIn("libgdk_pixbuf-2.0.so.0", needed, out)
        self.assertLessEqual(needed, allowed, out)

if __name__ == "__main__":
    unittest.main()
