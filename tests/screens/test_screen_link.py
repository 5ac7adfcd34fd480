# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The link button opens the product's link with the default handler of its scheme: a
test handler registered under a temporary XDG_DATA_HOME records the URL it was given and
stays alive; the launcher neither waits for it on the press nor after Play. Runs on the
display backend the environment names (harness/display.py)."""
import os
import signal
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import bundle, display  # noqa: E402

import screenrun  # noqa: E402

LINK = (120, 418)
PLAY = (350, 405)

HANDLER = """#!/bin/sh
# Records its PID and the URL it was given, then stays alive like a browser would.
echo "$$ $1" >> "$VUR_TEST_URL_RECORD"
exec sleep 120 </dev/null >/dev/null 2>&1
"""


def register_handler(data_home, schemes):
    """A .desktop handler for each scheme, made the default through mimeapps.list."""
    apps = os.path.join(data_home, "applications")
    os.makedirs(apps, exist_ok=True)
    script = os.path.join(data_home, "url-handler")
    with open(script, "w") as f:
        f.write(HANDLER)
    os.chmod(script, 0o755)
    mime = ";".join("x-scheme-handler/" + s for s in schemes) + ";"
    with open(os.path.join(apps, "vurtest-handler.desktop"), "w") as f:
        f.write("[Desktop Entry]\nType=Application\nName=vur test URL handler\n"
                "Exec=%s %%u\nMimeType=%s\nNoDisplay=true\n" % (script, mime))
    with open(os.path.join(apps, "mimeapps.list"), "w") as f:
        f.write("[Default Applications]\n")
        for s in schemes:
            f.write("x-scheme-handler/%s=vurtest-handler.desktop\n" % s)


def wait_records(path, count=1, timeout=screenrun.TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if os.path.exists(path):
            with open(path) as f:
                lines = [l.split(" ", 1) for l in f.read().splitlines()]
            if len(lines) >= count:
                return [(int(pid), url) for pid, url in lines]
        time.sleep(0.02)
    raise AssertionError("the URL handler was not started")


def alive(pid):
    try:
        os.kill(pid, 0)
        return True
    except ProcessLookupError:
        return False


class Link(display.DisplayCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.work = self.tmp.name
        self.data_home = os.path.join(self.work, "data")
        register_handler(self.data_home, ["vurtest", "http"])
        self.record = os.path.join(self.work, "urls")
        self.handlers = []

    def tearDown(self):
        for pid in self.handlers:
            if alive(pid):
                os.kill(pid, signal.SIGTERM)
        self.tmp.cleanup()

    def run_link(self, url):
        b = bundle.make_bundle(os.path.join(self.work, "b"), manifest={"link_url": url})
        marker = os.path.join(self.work, "game-ran")
        b.add_script_game(body="#!/bin/sh\ntouch '%s'\n" % marker)
        env = {"XDG_DATA_HOME": self.data_home, "VUR_TEST_URL_RECORD": self.record}
        # Off the screen-to-be, so that the move onto the link is a move.
        self.x.move_pointer(0, 0)
        with screenrun.ScreenRun(self.x, b, env=env) as s:
            s.wait_first_frame()
            self.assertEqual(s.move(*LINK), "0100")
            self.assertEqual(s.press(), "0100")
            records = wait_records(self.record)
            self.handlers += [pid for pid, _ in records]
            # The handler runs on; the screen is still there and Play still works.
            self.assertEqual(s.move(*PLAY), "1000")
            self.assertEqual(s.press(), "1000")
            self.assertEqual(s.wait_exit(), 0)
        self.assertTrue(os.path.exists(marker))
        self.assertTrue(all(alive(pid) for pid, _ in records),
                        "the launcher ended only after the handler")
        return records

    def test_link_opens_with_the_default_handler_of_its_scheme(self):
        for url in ("vurtest://page/x?y=1", "http://127.0.0.1:9/product?a=1&b=2"):
            with self.subTest(url=url):
                if os.path.exists(self.record):
                    os.remove(self.record)
                records = self.run_link(url)
                self.assertEqual([u for _, u in records], [url])


if __name__ == "__main__":
    unittest.main()
