# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The whole road through the start screen: the link button opens a browser-like
handler (registered for http in a private XDG data folder) that stays running; Play
starts the game; the launcher must end when the game has ended, while the handler it
opened itself still runs. The game must not see the GDK_GL the launcher set for itself."""
import os
import shutil
import signal
import tempfile
import unittest

from gamewatch import startsignals
from harness import bundle, display, xserver
from harness.files import read_text as read

try:
    from screens import screenrun
except ImportError:  # the start screen's harness is not there yet
    screenrun = None

LIMIT = 60
LINK = (127, 418)  # inside the link button's zone
PLAY = (350, 405)  # inside the Play button's zone

BROWSER = """#!/bin/sh
echo "$$ $1" > "$GW_DIR/browser.tmp" && mv "$GW_DIR/browser.tmp" "$GW_DIR/browser"
read line < "$GW_DIR/release"
"""
GAME = """#!/bin/sh
echo "GDK_GL=${GDK_GL-<absent>}" > "$GW_DIR/game"
"""




def register_browser(data_home, config_home, script):
    apps = os.path.join(data_home, "applications")
    os.makedirs(apps, exist_ok=True)
    with open(os.path.join(apps, "gwbrowser.desktop"), "w") as f:
        f.write("[Desktop Entry]\nType=Application\nName=GW Browser\nExec=%s %%u\n"
                "MimeType=x-scheme-handler/http;\nNoDisplay=true\n" % script)
    for folder in (apps, config_home):
        with open(os.path.join(folder, "mimeapps.list"), "w") as f:
            f.write("[Default Applications]\nx-scheme-handler/http=gwbrowser.desktop\n")


@unittest.skipUnless(screenrun and display.available("x11"),
                     "needs the start screen harness, Xvfb, openbox, xdotool")
class StartScreenToGameTest(unittest.TestCase):
    def test_link_then_play_the_launcher_does_not_wait_for_the_browser(self):
        with tempfile.TemporaryDirectory() as tmp:
            marks = os.path.join(tmp, "marks")
            os.makedirs(marks)
            release = os.path.join(marks, "release")
            os.mkfifo(release)
            b = bundle.make_bundle(os.path.join(tmp, "B"), manifest={"link_url": "http://127.0.0.1:9/product"})
            b.add_script_game("/Game", GAME)
            data_home = os.path.join(tmp, "data")
            browser = os.path.join(tmp, "browser.sh")
            with open(browser, "w") as f:
                f.write(BROWSER)
            os.chmod(browser, 0o755)
            register_browser(data_home, b.config_home, browser)

            with display.session(backend="x11") as x:
                s = screenrun.ScreenRun(x, b, env={"GW_DIR": marks, "XDG_DATA_HOME": data_home})
                s.env.pop("GDK_GL", None)  # the launcher sets it for itself; the game must not get it
                with s:
                    s.wait_first_frame()
                    s.move(*LINK)
                    s.press()
                    opened = wait_for(lambda: read(os.path.join(marks, "browser")), "the browser to start")
                    browser_pid, url = opened.split()
                    self.addCleanup(end_if_running, int(browser_pid))
                    self.assertEqual(url, "http://127.0.0.1:9/product")
                    s.move(*PLAY)
                    s.press()
                    self.assertEqual(s.wait_exit(LIMIT), 0)
                    # The launcher has ended; the browser it opened runs on.
                    self.assertTrue(alive(int(browser_pid)), "the browser ended with the launcher")
                    self.assertEqual(read(os.path.join(marks, "game")), "GDK_GL=<absent>\n")
                    with open(release, "w") as f:  # lets the browser end
                        f.write("done\n")

    def test_play_starts_the_game_with_the_signal_state_the_launcher_was_started_with(self):
        with tempfile.TemporaryDirectory() as tmp:
            marks = os.path.join(tmp, "marks")
            os.makedirs(marks)
            b = bundle.make_bundle(os.path.join(tmp, "B"), cfg_lines=["123456789", "/Probe", "Probe"])
            shutil.copy2(os.path.join(os.environ["VUR_BIN_DIR"], "gamewatch_probe"), b.path + "/Probe")
            with display.session(backend="x11") as x:
                env = {"GW_PROBE_DIR": marks, "GW_PROBE_SIGNALS": "1"}
                with SignalStateScreenRun(x, b, env=env) as s:
                    s.wait_first_frame()
                    s.move(*PLAY)
                    s.press()
                    self.assertEqual(s.wait_exit(LIMIT), 0)
            self.assertEqual(read(os.path.join(marks, "signals")), startsignals.EXPECTED)

    @unittest.skipUnless(os.path.exists(os.path.join(os.environ.get("VUR_BUILD_DIR", ""), "demo", "Demo",
                                                     "Contents", "MacOS", "DemoGame.app")),
                         "needs the demo bundle")
    def test_the_demo_bundle_plays_its_game_and_ends_with_it(self):
        demo = os.path.join(os.environ["VUR_BUILD_DIR"], "demo", "Demo")
        with tempfile.TemporaryDirectory() as tmp:
            b = bundle.Bundle(demo, "")
            b.config_home = tmp  # the demo's subscription state stays in the test
            report = os.path.join(tmp, "report")
            with display.session(backend="x11") as x:
                env = {"VUR_DEMO_GAME_EXIT_MS": "500", "VUR_DEMO_GAME_REPORT": report}
                with screenrun.ScreenRun(x, b, env=env, dump_dir=os.path.join(tmp, "renders")) as s:
                    s.wait_first_frame()
                    s.move(*PLAY)
                    s.press()
                    self.assertEqual(s.wait_exit(LIMIT), 0)
            self.assertEqual(read(report), "started\nshown\nquit timer\n")


class SignalStateScreenRun(screenrun.ScreenRun if screenrun else object):
    """The screen run with the launcher started in startsignals' known signal state."""

    def start(self):
        display = self.x

        class Spawner:  # the display's own way of starting programs, with the state set
            def __getattr__(self, name):
                return getattr(display, name)

            def popen(self, args, **kw):
                return display.popen(args, preexec_fn=startsignals.set_in_child, **kw)

        self.x = Spawner()
        try:
            super().start()
        finally:
            self.x = display


def alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    return True


def end_if_running(pid):
    if alive(pid):
        os.kill(pid, signal.SIGKILL)


def wait_for(predicate, what, timeout=LIMIT):
    return xserver.wait_for(predicate, what, timeout)


if __name__ == "__main__":
    unittest.main()
