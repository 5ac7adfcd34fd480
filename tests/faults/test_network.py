# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The real launcher's sign-up against networks that fail in every way a network can.

The start screen of the real `vur` is driven as a player would (type an address, press the
panel button) against servers this test starts on 127.0.0.1, with VUR_HTTP_TIMEOUT_MS
lowering the request's time limit. Every failure must end in the failure box "cnsm" /
"cnrcmms" well within the limit plus a margin, and store nothing; a 10 MB answer with
status 200 is a success and must not be held in memory. The failure box is told from the
others by its height: its text has six lines, every other box text one.
"""
import os
import socket
import subprocess
import sys
import tempfile
import time
import unittest

from harness import bundle, display, memory
from harness.httpserver import HttpServer

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "screens"))
import screenrun  # noqa: E402

LIMIT_MS = 1500
# A box must show within the limit and this margin; the hanging and dripping servers would
# keep a request without a limit busy for minutes.
MARGIN = 10.0
PANEL_BUTTON = (570, 410)
ADDRESS = "player@example.com"
DRIVER = os.path.join(os.environ.get("VUR_BIN_DIR", ""), "fault_prefs_driver")

STRINGS = dict(bundle.DEFAULT_STRINGS)
STRINGS["cnrcmms"] = "\\n".join("failure line %d" % n for n in range(1, 7))


def closed_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class NetworkFaults(display.DisplayCase):
    backend = "x11"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.srv = HttpServer().start()
        cls.srv.set("/ok", status=200)
        cls.srv.set("/reset", status=200, body_size=100000, reset_after=10)
        cls.srv.set("/hang", hang=True)
        cls.srv.set("/404", status=404)
        cls.srv.set("/500", status=500)
        cls.srv.set("/huge", status=200, body_size=10 * 1000 * 1000)
        cls.srv.set("/drip", status=200, body_size=200, drip=(1, 1.0))
        cls.tmp = tempfile.TemporaryDirectory(prefix="vur-network-")
        cls.runs = 0

    @classmethod
    def tearDownClass(cls):
        cls.srv.stop()
        cls.tmp.cleanup()

    def sign_up(self, url_base, extra_env=None, prepare=None):
        """Signs up against url_base; returns (the box's height, seconds from the press to
        the box, the screen run, the bundle). The box is dismissed. prepare(bundle), when
        given, runs before the launcher starts."""
        NetworkFaults.runs += 1
        b = bundle.make_bundle(
            os.path.join(self.tmp.name, "b%d" % self.runs),
            manifest={"subscribe_url": url_base + "?email=%s&product=%%s", "strings": STRINGS})
        if prepare:
            prepare(b)
        env = {"VUR_HTTP_TIMEOUT_MS": str(LIMIT_MS)}
        for name in ("http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                     "ALL_PROXY", "no_proxy", "NO_PROXY"):
            env[name] = ""
        env.update(extra_env or {})
        s = screenrun.ScreenRun(self.x, b, env=env)
        self.addCleanup(s.stop)
        s.start()
        s.wait_first_frame()
        s.type_text(ADDRESS)
        self.over_panel_button(s)
        self.rss_before = memory.status_kib(s.proc.pid, "VmRSS")
        pressed = time.monotonic()
        s.xdo("click", "1")
        box = s.wait_other_window(timeout=LIMIT_MS / 1000.0 + MARGIN)
        took = time.monotonic() - pressed
        height = self.height(box)
        s.dismiss(box)
        return height, took, s, b

    def over_panel_button(self, s):
        # From a point of its own first: a pointer already resting on the button (from the
        # run before) would give no move at all.
        s.move(10, 10)
        self.assertEqual(s.move(*PANEL_BUTTON), "0010")

    def height(self, window):
        out = self.x.run(["xwininfo", "-id", str(window)], capture_output=True, text=True).stdout
        for line in out.splitlines():
            if line.strip().startswith("Height:"):
                return int(line.split()[1])
        self.fail("no height for window %s" % window)

    def subscribed(self, b):
        done = subprocess.run([DRIVER, "list"], env=b.env(), capture_output=True, text=True,
                              timeout=30)
        self.assertEqual(done.returncode, 0, done.stdout)
        return [l for l in done.stdout.splitlines() if l.startswith("subscribed ")]

    def one_line_box_height(self):
        """Height of a box with a one-line text: the address check's, for a bad address."""
        if not hasattr(NetworkFaults, "_one_line"):
            NetworkFaults.runs += 1
            b = bundle.make_bundle(os.path.join(self.tmp.name, "b%d" % self.runs),
                                   manifest={"strings": STRINGS})
            with screenrun.ScreenRun(self.x, b) as s:
                s.wait_first_frame()
                s.type_text("bad")
                self.over_panel_button(s)
                s.xdo("click", "1")
                box = s.wait_other_window()
                NetworkFaults._one_line = self.height(box)
                s.dismiss(box)
        return NetworkFaults._one_line

    def assert_failure(self, url_base, extra_env=None, reaches_server=True):
        before = self.srv.count()
        height, took, s, b = self.sign_up(url_base, extra_env)
        self.assertGreater(height, self.one_line_box_height() + 40,
                           "not the failure box (%d px high)" % height)
        self.assertLess(took, LIMIT_MS / 1000.0 + MARGIN)
        self.assertEqual(s.all_lines(r"^vur: paint \d+ \S+ s"), [], "drawn as subscribed")
        self.assertEqual(self.subscribed(b), [], "a failed sign-up was stored")
        if reaches_server:
            self.assertGreater(self.srv.count(), before, "the request never arrived")

    def test_connection_refused(self):
        self.assert_failure("http://127.0.0.1:%d/sub" % closed_port(), reaches_server=False)

    def test_reset_in_the_middle_of_the_answer(self):
        self.assert_failure(self.srv.url("/reset"))

    def test_accepts_and_never_answers(self):
        self.assert_failure(self.srv.url("/hang"))

    def test_not_found(self):
        self.assert_failure(self.srv.url("/404"))

    def test_server_error(self):
        self.assert_failure(self.srv.url("/500"))

    def test_drips_one_byte_a_second(self):
        self.assert_failure(self.srv.url("/drip"))

    def test_proxy_variable_at_a_closed_port(self):
        proxy = "http://127.0.0.1:%d/" % closed_port()
        self.assert_failure(self.srv.url("/ok"), {"http_proxy": proxy, "HTTP_PROXY": proxy},
                            reaches_server=False)

    def successful_sign_up_growth(self, path):
        """Sign-up answered 200 from path; returns how much the resident memory grew."""
        before = self.srv.count()
        height, _, s, b = self.sign_up(self.srv.url(path))
        self.assertLess(height, self.one_line_box_height() + 40, "the failure box showed")
        s.wait_paint(state="s-")
        grown = memory.status_kib(s.proc.pid, "VmRSS") - self.rss_before
        self.assertEqual(len(self.subscribed(b)), 1)
        self.assertEqual(self.srv.count(), before + 1)
        return grown

    def test_ten_megabyte_answer_is_a_success_and_not_kept(self):
        # The same sign-up with a two-byte answer is the reference: the box, the badge and
        # the repaint cost the same memory in both.
        small = self.successful_sign_up_growth("/ok")
        huge = self.successful_sign_up_growth("/huge")
        # The body is read and dropped: far less than its 10 MB stays with the launcher.
        self.assertLess(huge - small, 4 * 1024,
                        "%d KiB more resident after a 10 MB answer than after a small one" %
                        (huge - small))

    def test_a_sign_up_that_cannot_be_stored_leaves_the_screen_as_stored(self):
        # A file where the preference folder belongs: no save can be made.
        def block_the_folder(b):
            os.makedirs(b.config_home, exist_ok=True)
            with open(os.path.join(b.config_home, "vur"), "w") as f:
                f.write("not a folder")
        before = self.srv.count()
        height, _, s, b = self.sign_up(self.srv.url("/ok"), prepare=block_the_folder)
        # The request went through, so the success box shows; the badge must not.
        self.assertLess(height, self.one_line_box_height() + 40, "the failure box showed")
        said = "^vur: the subscription could not be stored: .*/vur"
        s.wait_stderr_line(said)
        self.assertEqual(s.all_lines(r"^vur: paint \d+ \S+ s"), [], "drawn as subscribed")
        # The sign-up box is still there with the address: a second press sends again.
        self.over_panel_button(s)
        s.xdo("click", "1")
        s.dismiss(s.wait_other_window(timeout=LIMIT_MS / 1000.0 + MARGIN))
        s.wait_stderr_line(said, count=2)
        self.assertEqual(self.srv.count(), before + 2)
        self.assertEqual(s.all_lines(r"^vur: paint \d+ \S+ s"), [], "drawn as subscribed")


if __name__ == "__main__":
    unittest.main()
