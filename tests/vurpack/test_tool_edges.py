# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""vurpack's edges: a bundle made under umask 077 opens for another user, --out with a
trailing slash, --version, usage errors that name the bad word, a --game that does not
exist, and a CR from a CRLF .cfg.txt shown escaped, never raw."""
import os
import pwd
import shutil
import stat
import subprocess
import tempfile
import unittest

BIN = os.environ["VUR_BIN_DIR"]
VURPACK = os.path.join(BIN, "vurpack")
KEY = "208116053071149"


def vurpack(*args, **kw):
    return subprocess.run([VURPACK, *args], capture_output=True, text=True, timeout=120, **kw)


def other_user():
    """A user other than us to open the bundle as, when we may become one (as root)."""
    if os.geteuid() != 0 or shutil.which("runuser") is None:
        return None
    try:
        return pwd.getpwnam("nobody").pw_name
    except KeyError:
        return None


class ToolEdgesTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="vurpack-edges-")
        os.chmod(self.dir, 0o755)  # so another user can reach the bundle inside
        self.product = os.path.join(self.dir, "product")
        done = vurpack("init", self.product)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.manifest = os.path.join(self.product, "manifest.ini")
        self.game = os.path.join(self.product, "game")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def bundle(self, out, **kw):
        return vurpack("bundle", self.manifest, KEY, "--game", self.game, "--out", out, **kw)

    def test_a_bundle_made_under_umask_077_opens_for_another_user(self):
        # The product itself is made under the same umask, as the publisher's shell would.
        shutil.rmtree(self.product)
        made = subprocess.run([VURPACK, "init", self.product], capture_output=True, text=True,
                              preexec_fn=lambda: os.umask(0o077))
        self.assertEqual(made.returncode, 0, made.stderr)
        out = os.path.join(self.dir, "Shared")
        done = self.bundle(out, preexec_fn=lambda: os.umask(0o077))
        self.assertEqual(done.returncode, 0, done.stderr)
        programs = {"Contents/MacOS/vur", "Contents/MacOS/game", "my-game.desktop"}
        seen = set()
        for folder, dirs, files in os.walk(out):
            for name in dirs + files + ([] if folder != out else ["."]):
                path = os.path.normpath(os.path.join(folder, name))
                relative = os.path.relpath(path, out)
                mode = stat.S_IMODE(os.lstat(path).st_mode)
                if os.path.isdir(path):
                    expected = 0o755
                else:
                    expected = 0o755 if relative in programs else 0o644
                    seen.add(relative)
                self.assertEqual(oct(mode), oct(expected), relative)
        self.assertTrue(programs <= seen, seen)
        user = other_user()
        if user is None:
            self.skipTest("opening as another user needs root and runuser")
        container = os.path.join(out, "Contents/Resources/vur_mac/vur.vur")
        for command in (["cat", container, os.path.join(out, "Contents/Resources/.cfg.txt")],
                        ["test", "-x", os.path.join(out, "Contents/MacOS/vur")],
                        ["ls", os.path.join(out, "Contents/Resources/vur_mac")]):
            opened = subprocess.run(["runuser", "-u", user, "--", *command], capture_output=True)
            self.assertEqual(opened.returncode, 0, (command, opened.stderr))

    def test_out_with_a_trailing_slash_is_the_same_folder(self):
        out = os.path.join(self.dir, "newb")
        done = self.bundle(out + "/")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertTrue(os.path.isfile(os.path.join(out, "Contents/MacOS/vur")))
        self.assertEqual(sorted(os.listdir(self.dir)), ["newb", "product"])
        self.assertEqual(vurpack("check", out, "--strict").returncode, 0)
        done = self.bundle(out + "/")
        self.assertEqual(done.returncode, 1)
        self.assertIn("already exists", done.stderr)

    def test_version_and_usage_errors(self):
        done = vurpack("--version")
        self.assertEqual(done.returncode, 0)
        self.assertRegex(done.stdout, r"^vurpack \d+\.\d+\.\d+\n$")
        cases = [
            (["frob"], 'vurpack: unknown command "frob"'),
            ([], "vurpack: no command given"),
            (["build", "m", "k", "o", "--frob"], 'vurpack build: unknown option "--frob"'),
            (["build", "m", "k"], "vurpack build: too few arguments"),
            (["check", "a", "b", "c"], 'vurpack check: unexpected "c"'),
            (["bundle", "m", "k", "--out", "x", "--game"], "vurpack bundle: --game needs a value"),
            (["bundle", "m", "k", "--out", "x"], "vurpack bundle: --game is missing"),
            (["preview", "m"], "vurpack preview: --out is missing"),
            (["inspect", "c", "k", "extra"], 'vurpack inspect: unexpected "extra"'),
        ]
        for args, first in cases:
            with self.subTest(args=args):
                done = vurpack(*args)
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stderr.splitlines()[0], first)

    def test_a_game_that_does_not_exist_is_named_so(self):
        missing = os.path.join(self.dir, "no-such-game")
        done = vurpack("bundle", self.manifest, KEY, "--game", missing, "--out",
                       os.path.join(self.dir, "B"))
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr, "vurpack bundle: game %s does not exist\n" % missing)

    def test_a_crlf_cfg_shows_its_cr_escaped(self):
        out = os.path.join(self.dir, "Crlf")
        self.assertEqual(self.bundle(out).returncode, 0)
        cfg = os.path.join(out, "Contents/Resources/.cfg.txt")
        with open(cfg, "rb") as f:
            text = f.read()
        with open(cfg, "wb") as f:
            f.write(text.replace(b"\n", b"\r\n"))
        done = subprocess.run([VURPACK, "check", out], capture_output=True, timeout=60)
        self.assertEqual(done.returncode, 1)
        self.assertNotIn(b"\r", done.stderr)
        self.assertIn(b"line 1 ends with a carriage return", done.stderr)
        self.assertIn(b"/Contents/MacOS/game\\r", done.stderr)


if __name__ == "__main__":
    unittest.main()
