# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The real launcher stopped while its game runs: a stop signal sent to the launcher alone,
to the process group it shares with the game, through a real terminal (Ctrl+C, the terminal
closed), SIGKILL, or the X server of its start screen gone; and the launcher stopped at its
start screen, before any game. The game records every stop signal it gets, keeps running a
second after the first (so a second copy would be recorded too) and writes its pid just
before it ends. The test makes itself a child subreaper, so the launcher's reaper comes back
to it when the launcher dies first and the test can wait for that too."""
import ctypes
import fcntl
import os
import pty
import signal
import subprocess
import tempfile
import termios
import unittest

from harness import bundle, display
from harness.files import read_text as read
from harness.xserver import wait_for

try:
    from screens import screenrun
except ImportError:  # the start screen's harness is not there
    screenrun = None

LIMIT = 30  # seconds; only an upper bound against a hang
PLAY = (350, 405)  # inside the start screen's Play button
PR_SET_CHILD_SUBREAPER = 36

GAME = r"""#!/bin/sh
for s in HUP INT TERM; do trap "echo $s >> \"\$GW_DIR/signals\"" $s; done
echo $$ > "$GW_DIR/started"
until [ -s "$GW_DIR/signals" ]; do sleep 0.05; done
sleep 1
echo $$ > "$GW_DIR/last"
"""

# The same game in a session of its own: out of reach of its launcher's process group.
OWN_SESSION = '#!/bin/sh\nexec setsid "$0.real"\n'

# name, signal, how it is sent, what the game must have recorded, the launcher's status
# [, the game when not GAME itself].
#   "launcher": os.kill to the launcher alone; "group": to its process group (launcher,
#   reaper and game); "terminal": the launcher runs in a terminal of its own whose Ctrl+C
#   is typed (SIGINT) or which is closed (SIGHUP).
CASES = [
    ("SIGTERM to the launcher", signal.SIGTERM, "launcher", "TERM", -signal.SIGTERM),
    ("SIGINT to the launcher", signal.SIGINT, "launcher", "INT", -signal.SIGINT),
    ("SIGHUP to the launcher", signal.SIGHUP, "launcher", "HUP", -signal.SIGHUP),
    ("SIGTERM to the process group", signal.SIGTERM, "group", "TERM", -signal.SIGTERM),
    ("SIGHUP to the process group", signal.SIGHUP, "group", "HUP", -signal.SIGHUP),
    ("Ctrl+C in the launcher's terminal", signal.SIGINT, "terminal", "INT", -signal.SIGINT),
    ("the launcher's terminal closed", signal.SIGHUP, "terminal", "HUP", -signal.SIGHUP),
    # The reaper hears its launcher go and tells the game.
    ("SIGKILL to the launcher", signal.SIGKILL, "launcher", "TERM", -signal.SIGKILL),
    ("SIGTERM to the launcher of a game in a session of its own", signal.SIGTERM, "launcher",
     "TERM", -signal.SIGTERM, OWN_SESSION),
]


def default_stop_signals():
    for sig in (signal.SIGHUP, signal.SIGINT, signal.SIGTERM):
        signal.signal(sig, signal.SIG_DFL)


def children_of(pid):
    with open("/proc/%d/task/%d/children" % (pid, pid)) as f:
        return [int(p) for p in f.read().split()]


class StopSignalsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        libc = ctypes.CDLL(None, use_errno=True)
        if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
            raise OSError(ctypes.get_errno(), "cannot become a child subreaper")

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)

    def start(self, index, how, game):
        root = os.path.join(self.tmp.name, "case%d" % index)
        marks = os.path.join(root, "marks")
        os.makedirs(marks)
        b = bundle.make_bundle(os.path.join(root, "B"), manifest={"launch_at_once": True},
                               cfg_lines=["123456789", "/Game", "Game"])
        if game == GAME:
            b.add_script_game("/Game", GAME)
        else:
            b.add_script_game("/Game", game)
            b.add_script_game("/Game.real", GAME)
        env = b.env({"GW_DIR": marks})
        terminal = None
        if how == "terminal":
            terminal, tty = pty.openpty()

            def in_terminal():
                default_stop_signals()
                os.setsid()
                fcntl.ioctl(tty, termios.TIOCSCTTY, 0)

            proc = subprocess.Popen([b.vur], env=env, stdin=tty, stdout=tty, stderr=tty,
                                    preexec_fn=in_terminal)
            os.close(tty)
        else:
            proc = subprocess.Popen([b.vur], env=env, stdin=subprocess.DEVNULL,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                    preexec_fn=default_stop_signals, start_new_session=True)
        self.addCleanup(lambda: proc.poll() is None and proc.kill())
        wait_for(lambda: read(os.path.join(marks, "started")), "the game to start", LIMIT)
        return proc, marks, terminal

    def start_screen(self, name):
        """The launcher of a bundle with GAME at its start screen under Xvfb, its first frame
        shown: the X server, the run and the game's marks folder."""
        root = os.path.join(self.tmp.name, name)
        marks = os.path.join(root, "marks")
        os.makedirs(marks)
        b = bundle.make_bundle(os.path.join(root, "B"), cfg_lines=["123456789", "/Game", "Game"])
        b.add_script_game("/Game", GAME)
        x = display.open_display(backend="x11")
        self.addCleanup(x.stop)
        s = screenrun.ScreenRun(x, b, env={"GW_DIR": marks})
        s.start()
        self.addCleanup(s.stop)
        s.wait_first_frame()
        return x, s, marks

    def test_stop_signals_reach_the_game_once_and_the_launcher_ends_after_it(self):
        for index, (name, sig, how, recorded, status, *game) in enumerate(CASES):
            with self.subTest(name):
                proc, marks, terminal = self.start(index, how, game[0] if game else GAME)
                reapers = children_of(proc.pid)
                self.assertEqual(len(reapers), 1, "the launcher should have one child, its reaper")
                if how == "launcher":
                    os.kill(proc.pid, sig)
                elif how == "group":
                    os.killpg(proc.pid, sig)
                elif sig == signal.SIGINT:
                    os.write(terminal, bytes([termios.tcgetattr(terminal)[6][termios.VINTR][0]]))
                else:
                    os.close(terminal)

                self.assertEqual(proc.wait(LIMIT), status)
                if sig != signal.SIGKILL:
                    # Looked at the moment the launcher has gone: the game had ended.
                    self.assertIsNotNone(read(os.path.join(marks, "last")),
                                         "the launcher ended before its game")
                wait_for(lambda: read(os.path.join(marks, "last")), "the game to end", LIMIT)
                self.assertEqual(read(os.path.join(marks, "signals")), recorded + "\n")
                # Nothing is left that nobody waits for: the reaper ends too (it is ours to
                # collect once the launcher has gone).
                if sig == signal.SIGKILL:
                    self.assertEqual(os.waitpid(reapers[0], 0)[0], reapers[0])
                if how == "terminal" and sig != signal.SIGHUP:
                    os.close(terminal)

    @unittest.skipUnless(screenrun and display.available("x11"),
                         "needs the start screen harness, Xvfb, openbox, xdotool")
    def test_the_display_lost_while_the_game_runs(self):
        x, s, marks = self.start_screen("display")
        s.move(*PLAY)
        s.press()
        wait_for(lambda: read(os.path.join(marks, "started")), "the game to start", LIMIT)
        reapers = children_of(s.proc.pid)
        self.assertEqual(len(reapers), 1, "the launcher should have one child, its reaper")
        x.stop()  # the X server goes while the launcher still holds its connection
        # The toolkit ends a program whose display has gone, at once and with status 1.
        self.assertEqual(s.proc.wait(LIMIT), 1)
        wait_for(lambda: read(os.path.join(marks, "last")), "the game to end", LIMIT)
        self.assertEqual(read(os.path.join(marks, "signals")), "TERM\n")
        self.assertEqual(os.waitpid(reapers[0], 0)[0], reapers[0])

    @unittest.skipUnless(screenrun and display.available("x11"),
                         "needs the start screen harness, Xvfb, openbox, xdotool")
    def test_the_reaper_waiting_for_play_ends_with_its_launcher(self):
        # No game yet: the reaper forked at the launcher's start has nothing to pass on and
        # simply ends when the launcher goes, killed outright or ended by a stop signal.
        for sig in (signal.SIGKILL, signal.SIGTERM):
            with self.subTest(signal.Signals(sig).name):
                _, s, marks = self.start_screen("waiting-%d" % sig)
                reapers = children_of(s.proc.pid)
                self.assertEqual(len(reapers), 1, "the launcher should have one child, its reaper")
                os.kill(s.proc.pid, sig)
                self.assertEqual(s.proc.wait(LIMIT), -sig)
                wait_for(lambda: os.waitpid(reapers[0], os.WNOHANG)[0] == reapers[0],
                         "the waiting reaper to end", LIMIT)
                self.assertIsNone(read(os.path.join(marks, "started")), "a game was started")


if __name__ == "__main__":
    unittest.main()
