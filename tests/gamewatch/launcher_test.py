# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The real launcher starting games from temporary bundles with the launch-at-once flag:
that the game ran, where, with which environment, what the launcher said, and that the
launcher ended only after the game's last process had ended (an order of events: the
last process writes its marker just before it ends, and the marker must be there when
the launcher has exited)."""
import os
import re
import shutil
import signal
import stat
import subprocess
import tempfile
import unittest

from gamewatch import startsignals
from harness import bundle, display, gui, xserver
from harness.files import read_text as read

BIN = os.environ.get("VUR_BIN_DIR", "")
LIMIT = 60  # seconds; only an upper bound against a hang
TABLE_NAME = "GW"  # the string table's block name, which the launcher writes to stderr

REPORT = ('{ pwd; echo "GDK_GL=${GDK_GL-<absent>}"; echo "GW_PASSED=${GW_PASSED-<absent>}"; } '
          '> "$GW_DIR/game"\n')
# A process that outlives the game by a second and writes its pid just before it ends.
LEFTOVER = "sh -c 'sleep 1; echo $$ > \"$GW_DIR/last\"' &\n"
# A helper that detaches itself into a session of its own and lives until the test lets it go.
SETSID_HELPER = "( setsid sh -c 'read x < \"$GW_DIR/release\"; echo $$ > \"$GW_DIR/last\"' & )\n"


def script(*parts):
    return "#!/bin/sh\n" + "".join(parts)


def pid_alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    return True


# name, how the game is placed, .cfg.txt lines 2 and 3, and what must follow.
#   place: ("file", relpath, body) | ("app", relpath, body) | ("probe", relpath) | None
#   cwd: folder the game must run in, relative to the bundle; None: the game must not run
#   leftover: the game leaves a process whose end the launcher must wait for
#   detached: the game leaves a helper in a new session, which the launcher must not wait
#             for (it blocks on the FIFO marks/release until the test writes to it)
#   complaint: words the one line on stderr must hold (None: no line)
CASES = [
    dict(name="plain executable", place=("file", "/Game", script(REPORT)), line2="/Game", line3="Game",
         cwd=""),
    dict(name="app folder", place=("app", "/Contents/MacOS/Game.app", script(REPORT)),
         line2="/Contents/MacOS/Game.app", line3="Game", cwd="/Contents/MacOS/Game.app/Contents/MacOS"),
    dict(name="exits non-zero", place=("file", "/Game", script(REPORT, "exit 7\n")), line2="/Game",
         line3="Game", cwd=""),
    dict(name="killed by a signal", place=("file", "/Game", script(REPORT, "kill -KILL $$\n")),
         line2="/Game", line3="Game", cwd=""),
    dict(name="child outlives the game", place=("file", "/Game", script(REPORT, LEFTOVER)), line2="/Game",
         line3="Game", cwd="", leftover=True),
    dict(name="double fork and setsid", place=("file", "/Game", script(REPORT, SETSID_HELPER)),
         line2="/Game", line3="Game", cwd="", detached=True),
    dict(name="compiled game that daemonizes a helper", place=("probe", "/Contents/MacOS/Probe.app"),
         line2="/Contents/MacOS/Probe.app", line3="Probe", cwd="/Contents/MacOS/Probe.app/Contents/MacOS",
         detached=True, probe=True),
    dict(name="misnamed line 3", place=("file", "/Game", script(REPORT, LEFTOVER)), line2="/Game",
         line3="game", cwd="", leftover=True, complaint=['"Game"', '"game"', "line 3"]),
    dict(name="missing path", place=None, line2="/Missing", line3="Missing", cwd=None,
         complaint=["/Missing\"", "No such file"]),
    dict(name="app folder without its executable", place=("app", "/Game.app", script(REPORT)),
         line2="/Other.app", line3="Other", cwd=None, complaint=["/Other.app/Contents/MacOS/Other\""],
         make_folder="/Other.app/Contents/MacOS"),
    dict(name="no execute bit", place=("file", "/Game", script(REPORT)), line2="/Game", line3="Game",
         cwd=None, chmod=0o644, complaint=["/Game\"", "Permission denied"]),
    # Line 2 naming the launcher itself would start it again and again, without end.
    dict(name="the launcher itself", place=None, line2="/Contents/MacOS/vur", line3="vur", cwd=None,
         complaint=["/Contents/MacOS/vur\"", "launcher itself"]),
    dict(name="a symbolic link to the launcher", place=("symlink", "/Game", "Contents/MacOS/vur"),
         line2="/Game", line3="Game", cwd=None, complaint=["/Game\"", "launcher itself"]),
    dict(name="a hard link to the launcher", place=("hardlink", "/Game", "/Contents/MacOS/vur"),
         line2="/Game", line3="Game", cwd=None, complaint=["/Game\"", "launcher itself"]),
    dict(name="an app folder whose program links to the launcher",
         place=("symlink", "/Game.app/Contents/MacOS/Game", "../../../Contents/MacOS/vur"),
         line2="/Game.app", line3="Game", cwd=None, complaint=["/Game.app/Contents/MacOS/Game\"", "launcher itself"]),
    # Bundle path + "Game" names a real program next to the bundle: it must not start.
    dict(name="line 2 without its leading slash", place=("file", "/Game", script(REPORT)), line2="Game",
         line3="Game", cwd=None, sibling=True, complaint=['"Game"', 'start with "/"']),
]


class LauncherStartsGamesTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)

    def make(self, case, index):
        root = os.path.join(self.tmp.name, "case%d" % index)
        marks = os.path.join(root, "marks")
        os.makedirs(marks)
        b = bundle.make_bundle(os.path.join(root, "B"), manifest={"launch_at_once": True, "table_name": TABLE_NAME},
                               cfg_lines=["123456789", case["line2"], case["line3"]])
        place = case["place"]
        if place and place[0] == "file":
            exe = b.add_script_game(place[1], place[2])
        elif place and place[0] == "app":
            exe = b.add_app_game(place[1], place[2])
        elif place and place[0] == "probe":
            exe = b.add_app_game(place[1], "")
            shutil.copy2(os.path.join(BIN, "gamewatch_probe"), exe)
        elif place and place[0] == "symlink":
            os.makedirs(os.path.dirname(b.path + place[1]), exist_ok=True)
            os.symlink(place[2], b.path + place[1])
        elif place and place[0] == "hardlink":
            os.link(b.path + place[2], b.path + place[1])
        if "chmod" in case:
            os.chmod(exe, case["chmod"])
        if "make_folder" in case:
            os.makedirs(b.path + case["make_folder"])
        if case.get("detached"):
            os.mkfifo(os.path.join(marks, "release"))
        if case.get("sibling"):
            with open(b.path + "Game", "w") as f:
                f.write(script('echo sibling > "$GW_DIR/sibling"\n'))
            os.chmod(b.path + "Game", 0o755)
        return b, marks

    def run_launcher(self, b, marks, extra_env=None, preexec_fn=None):
        """Runs vur to its end with stderr in a file (a pipe would make us wait for
        leftovers holding it, hiding when the launcher itself ended)."""
        env = b.env({"GW_DIR": marks, "GW_PROBE_DIR": marks, "GW_PASSED": "passed"})
        env.pop("GDK_GL", None)
        env.update(extra_env or {})
        with open(os.path.join(marks, "..", "stderr"), "w+b") as err:
            proc = subprocess.Popen([b.vur], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                    stderr=err, preexec_fn=preexec_fn)
            status = proc.wait(timeout=LIMIT)
            # Looked at the moment the launcher has gone.
            last = read(os.path.join(marks, "last"))
            err.seek(0)
            return status, last, err.read().decode("utf-8", "replace")

    def test_table_of_games(self):
        for index, case in enumerate(CASES):
            with self.subTest(case["name"]):
                b, marks = self.make(case, index)
                status, last, stderr = self.run_launcher(b, marks)
                self.assertEqual(status, 0, stderr)

                game = read(os.path.join(marks, "game"))
                if case["cwd"] is None:
                    self.assertIsNone(game, "the game ran although it could not be started")
                    self.assertIsNone(read(os.path.join(marks, "sibling")), "a path without / started something")
                elif case.get("probe"):
                    self.assertEqual(game, b.path + case["cwd"] + "\n")
                else:
                    self.assertEqual(game, "%s\nGDK_GL=<absent>\nGW_PASSED=passed\n" % (b.path + case["cwd"]))

                if case.get("leftover"):
                    self.assertIsNotNone(last, "the launcher ended before the game's last process")
                    self.assertFalse(pid_alive(int(last)), "the last process still ran when the launcher ended")
                if case.get("detached"):
                    self.assertIsNone(last, "the launcher waited for a helper in a session of its own")
                    with open(os.path.join(marks, "release"), "w") as f:  # opens once the helper waits
                        f.write("go\n")

                # Each line of ours starts a line of its own, also after the block name,
                # which is written without a line end.
                complaints = re.findall(r"^vur: [^\n]*\n", stderr, re.MULTILINE)
                rest = re.sub(r"^vur: [^\n]*\n", "", stderr, flags=re.MULTILINE)
                self.assertEqual(rest, TABLE_NAME + ("\n" if complaints else ""), stderr)
                if case.get("complaint"):
                    self.assertEqual(len(complaints), 1, stderr)
                    for words in case["complaint"]:
                        self.assertIn(words, complaints[0])
                else:
                    self.assertEqual(complaints, [])

    def test_the_game_gets_the_environment_the_launcher_was_given(self):
        b, marks = self.make(CASES[0], 100)
        status, _, stderr = self.run_launcher(b, marks, {"GDK_GL": "always"})
        self.assertEqual(status, 0, stderr)
        self.assertEqual(read(os.path.join(marks, "game")).split("\n")[1], "GDK_GL=always")

    def test_the_game_gets_the_signal_state_the_launcher_was_started_with(self):
        case = dict(place=("probe", "/Contents/MacOS/Probe.app"), line2="/Contents/MacOS/Probe.app", line3="Probe")
        b, marks = self.make(case, 101)
        status, _, stderr = self.run_launcher(b, marks, {"GW_PROBE_SIGNALS": "1"}, startsignals.set_in_child)
        self.assertEqual(status, 0, stderr)
        self.assertEqual(read(os.path.join(marks, "signals")), startsignals.EXPECTED)

    def test_a_stray_carriage_return_in_line_2_is_shown(self):
        root = os.path.join(self.tmp.name, "crlf")
        marks = os.path.join(root, "marks")
        os.makedirs(marks)
        b = bundle.make_bundle(os.path.join(root, "B"), manifest={"launch_at_once": True, "table_name": TABLE_NAME},
                               raw_cfg=b"123456789\n/Game\r\nGame\r\n")
        b.add_script_game("/Game", script(REPORT))
        status, _, stderr = self.run_launcher(b, marks)
        self.assertEqual(status, 0, stderr)
        self.assertIn('/Game\\r"', stderr)  # the stray carriage return is shown, not obeyed

    def make_demo_game_bundle(self, name):
        """A launch-at-once bundle whose game is DemoGame; the bundle and the game's report file."""
        root = os.path.join(self.tmp.name, name)
        marks = os.path.join(root, "marks")
        os.makedirs(marks)
        b = bundle.make_bundle(os.path.join(root, "B"), manifest={"launch_at_once": True, "table_name": TABLE_NAME},
                               cfg_lines=["123456789", "/Contents/MacOS/DemoGame.app", "DemoGame"])
        shutil.copy2(os.path.join(BIN, "DemoGame"), b.add_app_game("/Contents/MacOS/DemoGame.app", ""))
        return b, os.path.join(marks, "report")

    @unittest.skipUnless(os.path.exists(os.path.join(BIN, "DemoGame"))
                         and display.available("x11"), "needs DemoGame, Xvfb, openbox")
    def test_the_demo_game_under_the_launcher(self):
        b, report = self.make_demo_game_bundle("demo")
        with display.session(backend="x11") as x:
            env = dict(x.env)
            env.update({"VUR_DEMO_GAME_EXIT_MS": "300", "VUR_DEMO_GAME_REPORT": report,
                        "XDG_CONFIG_HOME": b.config_home})
            done = subprocess.run([b.vur], env=env, capture_output=True, timeout=LIMIT)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(read(report), "started\nshown\nquit timer\n")

    @unittest.skipUnless(os.path.exists(os.path.join(BIN, "DemoGame"))
                         and display.available("x11"), "needs DemoGame, Xvfb, openbox, xdotool")
    def test_a_second_launch_brings_the_running_game_forward_and_waits_for_it(self):
        b, report = self.make_demo_game_bundle("twice")
        with display.session(backend="x11") as x:
            env = b.env(x.env)
            env["VUR_DEMO_GAME_REPORT"] = report
            first = subprocess.Popen([b.vur], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
            self.addCleanup(xserver.end_process, first)
            game = gui.wait_for_window_named(x, "DemoGame", LIMIT)
            xserver.wait_for(lambda: read(report) == "started\nshown\n", "the game to be shown", LIMIT)
            gui.xdotool(x, "windowminimize", "--sync", game)
            self.assertNotEqual(gui.active_window(x), game)

            second = subprocess.Popen([b.vur], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.PIPE)
            self.addCleanup(xserver.end_process, second)
            xserver.wait_for(lambda: gui.active_window(x) == game, "the running game to come forward", LIMIT)
            self.assertIsNone(second.poll(), "the second launcher did not wait for the game")
            # (The game says "shown" again each time its window is mapped.)
            self.assertEqual(read(report).count("started"), 1, "a second copy of the game started")

            pid = int(x.run(["xdotool", "getwindowpid", str(game)], capture_output=True, text=True,
                            check=True).stdout)
            os.kill(pid, signal.SIGTERM)  # the player quits the game
            self.assertEqual(first.wait(LIMIT), 0)
            self.assertEqual(second.wait(LIMIT), 0)
            self.assertEqual(second.stderr.read().decode("utf-8", "replace").replace(TABLE_NAME, "", 1), "")
            second.stderr.close()
        self.assertEqual(read(report).count("started"), 1)


if __name__ == "__main__":
    unittest.main()
