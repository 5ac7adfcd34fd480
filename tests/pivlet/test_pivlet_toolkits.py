# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The cursor plug-in in games that are no GTK programs: an SDL 2 game and a plain Xlib game
under Xvfb, with the cursor the X server really shows read back through XFixes, and the SDL
game on its Wayland backend under a headless compositor, where SDL itself says which cursor
it shows. The games are in SdlTestGame.cpp and XlibTestGame.cpp; the readings and fixtures
are those of test_pivlet.py."""
import os
import subprocess
import sys
import tempfile
import unittest

from harness import display, gui
from harness.lines import LineProgram

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import curfiles  # noqa: E402
from test_pivlet import (A, B, BIN, C, DEADLINE, LOG_LINE, PLUGIN, CursorTestCase,  # noqa: E402
                         Game, reading_of)

SDL_GAME = os.path.join(BIN, "pivlet_sdlgame")
XLIB_GAME = os.path.join(BIN, "pivlet_xlibgame")
NO_TOOLKIT = "Pivlet: the game shows no window made with SDL 2, GTK 3 or X11 (yet)"


def maps_of(pid):
    with open("/proc/%d/maps" % pid) as f:
        return f.read()


class OtherToolkitCase(CursorTestCase):
    """CursorTestCase with the game of the class in place of the GTK test game."""

    executable = None
    options = []

    def start_game(self, *args, env=None):
        stderr_path = os.path.join(self.files, "stderr-%d.txt" % len(self.games))
        game = Game(self.x, ["--lib", PLUGIN] + self.options + list(args), stderr_path,
                    self.executable, env=env)
        self.games.append(game)
        return game

    def game_stderr(self, game):
        self.assertEqual(game.quit(), 0)
        return game.stderr_lines()

    def check_choose_leave_return_and_none(self, game):
        default = self.default_cursor(game)
        game.init(0, self.path("a.cur"))
        # The id starts at 0, so slot 0 shows as soon as it is loaded.
        self.assert_cursor(reading_of(A), "slot 0 loaded, the chosen id being 0 at load")
        game.init(1, self.path("b.cur"))
        game.set(1)
        for round_trip in range(2):
            self.assert_cursor(reading_of(B), "inside, round %d" % round_trip)
            self.outside(game)
            self.assert_cursor(default, "outside the game's window, round %d" % round_trip)
            self.inside(game)
        self.assert_cursor(reading_of(B), "back over the window")
        game.set(-1)
        self.assert_cursor(default, "the window's own cursor after SetCurrentCursor(-1)")
        self.outside(game)
        self.inside(game)
        self.assert_cursor(default, "an entry after -1 shows nothing of ours")
        game.set(0)
        self.assert_cursor(reading_of(A), "slot 0 chosen again")
        game.set(5)
        self.assert_cursor(default, "an empty slot chosen")
        game.init(5, self.path("c.cur"))
        self.assert_cursor(reading_of(C), "the chosen slot once loaded")
        game.init(5, self.path("a.cur"))
        self.assert_cursor(reading_of(C), "a replaced current slot stays until chosen again")
        game.set(5)
        self.assert_cursor(reading_of(A), "the slot's new cursor once chosen")
        for slot in (16, -2, 1000):
            game.init(slot, self.path("b.cur"))
            game.set(slot)
        self.assert_cursor(reading_of(A), "ids outside the slots change nothing")

    def check_refused_files_keep_the_slot(self, game):
        self.default_cursor(game)
        game.init(0, self.path("a.cur"))
        cases = [("a missing file", os.path.join(self.files, "missing.cur")),
                 ("a 13-byte file", self.write("thirteen.cur", b"\0" * 13)),
                 ("a 257x257 cursor", self.write("side257.cur",
                                                 curfiles.bitmap_entry_file(257, 257)))]
        for what, path in cases:
            game.init(0, path)
            game.set(0)
            self.assert_cursor(reading_of(A), what)
        lines = self.game_stderr(game)
        refusals = [l for l in lines if l.startswith("Pivlet: cursor file ")]
        self.assertEqual(len(refusals), len(cases), lines)
        self.assertTrue(all("slot 0 keeps what it held" in l for l in refusals), refusals)
        self.assertEqual(lines.count(LOG_LINE), 1 + len(cases))
        self.assertFalse(any(l.startswith(NO_TOOLKIT) for l in lines), lines)

    def check_no_gtk_pulled_in(self, game):
        game.init(0, self.path("a.cur"))
        self.assertNotIn("libgtk-3", maps_of(game.proc.pid))
        self.assertNotIn("libgdk-3", maps_of(game.proc.pid))


@unittest.skipUnless(os.path.exists(SDL_GAME), "needs the SDL test game")
class SdlOnX11Tests(OtherToolkitCase):
    executable = SDL_GAME
    options = []

    def test_choose_leave_return_and_none(self):
        self.check_choose_leave_return_and_none(self.start_game())

    def test_refused_files_keep_the_slot(self):
        self.check_refused_files_keep_the_slot(self.start_game())

    def test_no_gtk_pulled_in(self):
        self.check_no_gtk_pulled_in(self.start_game())

    def test_cursors_loaded_before_the_video_starts(self):
        # Looked for at each call: before SDL's video runs there is nothing to show on (one
        # line says so); the cursor kept from then shows at the first call once it runs.
        game = self.start_game("--early", "0", self.path("a.cur"), "--early", "1",
                               self.path("b.cur"))
        self.default_cursor(game)
        game.set(1)
        self.assert_cursor(reading_of(B), "slot 1, loaded before the video started")
        lines = self.game_stderr(game)
        self.assertEqual([l for l in lines if l.startswith("Pivlet: the game")],
                         [NO_TOOLKIT + "; its cursors are kept and show once it does"], lines)
        self.assertEqual(lines.count(LOG_LINE), 2)

    def test_video_shut_down_and_started_again(self):
        # SDL frees every cursor with its video; the plug-in makes them anew from the
        # pictures it kept, and never touches the freed ones (the sanitizer build checks).
        game = self.start_game("--early", "0", self.path("a.cur"), "--quit-video")
        self.inside(game)
        game.init(1, self.path("b.cur"))
        self.assert_cursor(reading_of(A), "slot 0 again after the video restarted")
        game.set(1)
        self.assert_cursor(reading_of(B), "a slot loaded after the restart")

    def test_calls_from_other_threads_wait_for_the_event_loop_thread(self):
        game = self.start_game()
        self.inside(game)
        game.init(0, self.path("a.cur"))
        self.assert_cursor(reading_of(A), "slot 0 from the event loop")
        game.command("tinit 1 " + self.path("b.cur"), "done tinit")
        game.command("tset 1", "done tset")
        game.sync()
        self.assert_cursor(reading_of(A), "calls from another thread, not carried out yet")
        game.set(99)  # ignored itself, it carries out what waited
        self.assert_cursor(reading_of(B), "the waiting calls at the next event-loop call")
        self.assertEqual(self.game_stderr(game).count(LOG_LINE), 2)


@unittest.skipUnless(os.path.exists(XLIB_GAME), "needs the Xlib test game")
class XlibTests(OtherToolkitCase):
    executable = XLIB_GAME

    def test_choose_leave_return_and_none(self):
        # A window that names its process, and one that does not (found through the
        # X-Resource extension).
        for options in (["--pid"], []):
            with self.subTest(options=options):
                self.options = options
                game = self.start_game()
                named = self.x.run(["xprop", "-id", str(game.xid), "_NET_WM_PID"],
                                   capture_output=True, text=True, timeout=DEADLINE).stdout
                self.assertEqual("= %d" % game.proc.pid in named, bool(options), named)
                self.check_choose_leave_return_and_none(game)

    def test_refused_files_keep_the_slot(self):
        self.check_refused_files_keep_the_slot(self.start_game())

    def test_no_gtk_pulled_in(self):
        self.check_no_gtk_pulled_in(self.start_game())

    def test_found_at_the_first_call_once_the_window_is_there(self):
        # Before the game has a window there is nothing to show on: one line says so, however
        # many calls come, and the cursor kept from then shows once the window is found.
        game = self.start_game("--early", "0", self.path("a.cur"), "--early", "1",
                               self.path("b.cur"), "--early", "2", self.path("c.cur"))
        default = self.default_cursor(game)
        game.sync()
        self.assertEqual(self.read_cursor(), default)
        game.set(2)
        self.assert_cursor(reading_of(C), "slot 2, loaded before the window was there")
        lines = self.game_stderr(game)
        self.assertEqual([l for l in lines if l.startswith("Pivlet: the game")],
                         [NO_TOOLKIT + "; its cursors are kept and show once it does"], lines)
        self.assertEqual(lines.count(LOG_LINE), 3)

    def test_no_display_at_all(self):
        # No SDL, no GTK, no X display: one line, and the calls harm nothing.
        env = {k: v for k, v in self.x.env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        err = os.path.join(self.files, "stderr-nodisplay.txt")
        with open(err, "w") as f:
            status = subprocess.run([XLIB_GAME, "--lib", PLUGIN, "--early", "0",
                                     self.path("a.cur"), "--early", "0", self.path("b.cur")],
                                    env=env, stdin=subprocess.DEVNULL, stderr=f,
                                    timeout=DEADLINE).returncode
        with open(err) as f:
            lines = f.read().splitlines()
        self.assertEqual(status, 1, lines)  # the game's own: it cannot open the display
        self.assertEqual(lines, [NO_TOOLKIT + "; its cursors are kept and show once it does",
                                 LOG_LINE, LOG_LINE, "cannot open the display"])

    def test_calls_from_other_threads_act_at_once(self):
        game = self.start_game()
        self.inside(game)
        game.init(0, self.path("a.cur"))
        game.command("tinit 1 " + self.path("b.cur"), "done tinit")
        game.command("tset 1", "done tset")
        self.assert_cursor(reading_of(B), "slot 1 from another thread")

    def test_a_window_opened_later_gets_the_cursor(self):
        game = self.start_game()
        game.init(0, self.path("a.cur"))
        game.new_window()
        default = self.default_cursor(game)
        game.init(1, self.path("b.cur"))
        self.assert_cursor(reading_of(A), "the new window, found by the next call")
        game.set(-1)
        self.assert_cursor(default, "and its own cursor back")


@display.skip_unless_available("wayland")
@unittest.skipUnless(os.path.exists(SDL_GAME), "needs the SDL test game")
class SdlOnWaylandTests(unittest.TestCase):
    def test_sdl_shows_the_chosen_cursor_and_the_game_runs_on(self):
        with display.session(backend="wayland") as w, tempfile.TemporaryDirectory() as folder:
            for fixture in (A, B):
                with open(os.path.join(folder, fixture["name"]), "wb") as f:
                    f.write(curfiles.cursor_bytes(fixture["colours"], *fixture["hot"]))
            w.share(folder)
            env = dict(w.env, SDL_VIDEODRIVER="wayland")
            game = LineProgram([w.program("pivlet_sdlgame"), "--lib", w.share_file(PLUGIN)], env,
                               spawn_kw=w.spawn_kw or None, name="SDL test game")
            self.addCleanup(lambda: game.proc.poll() is None and game.proc.kill())
            game.wait_for("ready ", DEADLINE)
            window = gui.wait_until(lambda: (w.windows_of(game.proc.pid) or [None])[0],
                                    what="the game's window")
            left, top = w.content_origin(window)
            w.move_pointer(left + 150, top + 100)

            def cursor():
                game.send("cursor")
                return game.wait_for("cursor ", DEADLINE).split()[1]

            def call(command, answer):
                game.send(command)
                game.wait_for(answer, DEADLINE)

            self.assertEqual(cursor(), "default")
            call("init 0 " + os.path.join(folder, "a.cur"), "done init")
            slot0 = cursor()
            self.assertNotEqual(slot0, "default", "slot 0 shows, the id starting at 0")
            call("init 1 " + os.path.join(folder, "b.cur"), "done init")
            call("set 1", "done set")
            slot1 = cursor()
            self.assertNotIn(slot1, ("default", slot0))
            call("set 0", "done set")
            self.assertEqual(cursor(), slot0)
            call("set -1", "done set")
            self.assertEqual(cursor(), "default")
            call("set 1", "done set")
            self.assertEqual(cursor(), slot1)
            self.assertEqual(game.stop(quit="quit", timeout=DEADLINE), 0)
            self.assertEqual([l for l in game.stderr_text().splitlines() if LOG_LINE in l],
                             [LOG_LINE] * 2)


if __name__ == "__main__":
    unittest.main()
