# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The publisher's road as docs/publishing.md writes it: its command block run as it
stands (init, two texts edited, bundle around a small game, check --strict, preview),
then the bundle run under a private X server where Play starts that game; the preview
held pixel for pixel against the launcher's own frames; the desktop entry validated;
check on bundles damaged one way each; the weak key texts refused."""
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "screens"))

from harness import bundle, display  # noqa: E402

import screenrun  # noqa: E402

BIN = os.environ["VUR_BIN_DIR"]
GUIDE = os.path.join(os.environ["VUR_SOURCE_DIR"], "docs", "publishing.md")
PLAY = (350, 405)  # inside the Play zone


def vurpack(*args, **kw):
    return subprocess.run([os.path.join(BIN, "vurpack"), *args], capture_output=True,
                          text=True, timeout=120, **kw)


def guide_commands():
    """The first sh block after the guide's heading "From nothing to a bundle"."""
    with open(GUIDE, encoding="utf-8") as f:
        text = f.read()
    section = text[text.index("## From nothing to a bundle"):]
    return re.search(r"```sh\n(.*?)```", section, re.S).group(1)


def write_game(path, marker):
    """A small game: it notes that it ran, then ends."""
    with open(path, "w") as f:
        f.write("#!/bin/sh\necho played > '%s'\n" % marker)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)
    return path


class MadeBundle:
    """What ScreenRun needs of a bundle."""

    def __init__(self, path):
        self.path = path
        self.vur = os.path.join(path, "Contents", "MacOS", "vur")
        self.config_home = os.path.join(os.path.dirname(path), "_xdg_config")
        os.makedirs(self.config_home, exist_ok=True)


def rgba_equal(test, expected_png, actual_png):
    expected = screenrun.read_png_rgb(expected_png)
    actual = screenrun.read_png_rgb(actual_png)
    test.assertEqual(expected[:2], actual[:2])
    if expected[2] != actual[2]:
        width = expected[0]
        first = next(i for i in range(0, len(expected[2]), 3)
                     if expected[2][i:i + 3] != actual[2][i:i + 3]) // 3
        test.fail("%s and %s differ first at (%d, %d)" % (expected_png, actual_png,
                                                          first % width, first // width))


class GuideTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp(prefix="vurpack-guide-")
        cls.marker = os.path.join(cls.dir, "played")
        game = write_game(os.path.join(cls.dir, "moth-game"), cls.marker)
        env = dict(os.environ, PATH=BIN + os.pathsep + os.environ["PATH"], GAME=game)
        cls.guide = subprocess.run(["bash", "-e", "-c", guide_commands()], cwd=cls.dir, env=env,
                                   capture_output=True, text=True, timeout=300)
        cls.bundle = os.path.join(cls.dir, "LanternMoth")
        cls.preview = os.path.join(cls.dir, "preview")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir)

    def test_guide_runs_and_check_strict_passes(self):
        self.assertEqual(self.guide.returncode, 0, self.guide.stderr)
        self.assertIn("ok: ../LanternMoth (0 warnings)", self.guide.stdout)
        with open(os.path.join(self.bundle, "Contents", "Resources", ".cfg.txt")) as f:
            self.assertEqual(f.read(), "208116053071149\n/Contents/MacOS/moth-game\nmoth-game\n")
        # The edit renames the product alone; the string table keeps its own name.
        with open(os.path.join(self.dir, "lantern-moth", "manifest.ini")) as f:
            names = [line for line in f.read().splitlines() if line.startswith("name=")]
        self.assertEqual(names, ["name=Lantern Moth", "name=MyGameStrings"])

    def test_desktop_entry_validates(self):
        entry = os.path.join(self.bundle, "lantern-moth.desktop")
        done = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        self.assertEqual((done.returncode, done.stdout), (0, ""), done.stdout)
        with open(entry) as f:
            text = f.read()
        self.assertIn("Name=Lantern Moth\n", text)
        self.assertIn("StartupWMClass=LanternMoth\n", text)
        self.assertIn("Exec=" + os.path.join(self.bundle, "Contents", "MacOS", "vur") + "\n", text)

    def test_bundle_runs_play_starts_the_game_and_preview_is_the_first_frame(self):
        self.assertEqual(self.guide.returncode, 0, self.guide.stderr)
        with display.session(backend="x11") as x, screenrun.ScreenRun(x, MadeBundle(self.bundle)) as s:
            frame, _, _ = s.wait_first_frame()
            s.render(frame)  # waits until the frame's PNG is written
            rgba_equal(self, os.path.join(self.preview, "screen.png"),
                       os.path.join(s.dump_dir, "render-%d.png" % frame))
            self.assertEqual(s.window_name(s.window), "Lantern Moth")
            wm_class = x.run(["xprop", "-id", str(s.window), "WM_CLASS"], capture_output=True,
                             text=True).stdout.strip()
            self.assertEqual(wm_class, 'WM_CLASS(STRING) = "lantern-moth", "LanternMoth"')
            self.assertEqual(s.move(*PLAY), "1000")
            frame, _, _ = s.wait_paint(flags="1000")
            s.render(frame)
            rgba_equal(self, os.path.join(self.preview, "screen-play.png"),
                       os.path.join(s.dump_dir, "render-%d.png" % frame))
            s.press()
            self.assertEqual(s.wait_exit(), 0)
        with open(self.marker) as f:
            self.assertEqual(f.read(), "played\n")


class DamagedBundleTest(unittest.TestCase):
    KEY = "208116053071149"

    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp(prefix="vurpack-damaged-")
        product = os.path.join(cls.dir, "product")
        cls.assert_ok(vurpack("init", product))
        cls.good = os.path.join(cls.dir, "Good")
        cls.assert_ok(vurpack("bundle", os.path.join(product, "manifest.ini"), cls.KEY, "--game",
                              os.path.join(product, "game"), "--out", cls.good))
        # The same product with a lower picture that is no picture at all.
        with open(os.path.join(product, "lower.png"), "wb") as f:
            f.write(b"not a picture")
        cls.undecodable = os.path.join(cls.dir, "container-undecodable.vur")
        cls.assert_ok(vurpack("build", os.path.join(product, "manifest.ini"), cls.KEY,
                              cls.undecodable, "--unchecked"))

    @staticmethod
    def assert_ok(done):
        if done.returncode != 0:
            raise AssertionError(done.stderr)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir)

    def damaged(self, name, damage):
        path = os.path.join(self.dir, name)
        shutil.copytree(self.good, path, symlinks=True)
        damage(os.path.join(path, "Contents"))
        return path

    def write_cfg(self, lines):
        def damage(contents):
            with open(os.path.join(contents, "Resources", ".cfg.txt"), "w") as f:
                f.write("".join(line + "\n" for line in lines))
        return damage

    def test_each_damage_is_named_in_one_line(self):
        cfg = "Contents/Resources/.cfg.txt"
        cases = [
            ("no-cfg", lambda c: os.remove(os.path.join(c, "Resources", ".cfg.txt")), "error",
             cfg + ": missing: the launcher exits 1 before any window"),
            ("wrong-key", self.write_cfg(["12345", "/Contents/MacOS/game", "game"]), "error",
             "vur.vur: does not open with the key text of .cfg.txt line 1 (checksum mismatch"),
            ("not-executable", lambda c: os.chmod(os.path.join(c, "MacOS", "game"), 0o644), "error",
             cfg + ":2: %s/Contents/MacOS/game is not executable: Play starts nothing"),
            ("line3", self.write_cfg([self.KEY, "/Contents/MacOS/game", "Game"]), "error",
             cfg + ':3: names the game "Game", but the game at line 2 is "game"'),
            ("line2", self.write_cfg([self.KEY, "Contents/MacOS/game", "game"]), "error",
             cfg + ':2: the game path "Contents/MacOS/game" does not start with "/": Play starts nothing'),
            ("no-ui", lambda c: os.remove(os.path.join(c, "Resources", "VUR.ui")), "error",
             "Contents/Resources/VUR.ui: missing: the start screen never opens"),
            ("undecodable", lambda c: shutil.copy(self.undecodable, os.path.join(
                c, "Resources", "vur_mac", "vur.vur")), "error",
             "vur.vur: the lower picture is not a JPEG or PNG picture that decodes whole"),
        ]
        for name, damage, kind, expected in cases:
            with self.subTest(name=name):
                path = self.damaged(name, damage)
                expected_line = expected.replace("%s", path)
                for strict in (False, True):
                    done = vurpack("check", path, *(["--strict"] if strict else []))
                    findings = [l for l in done.stderr.splitlines()
                                if l.startswith(("error:", "warning:"))]
                    self.assertEqual(len(findings), 1, done.stderr)
                    self.assertTrue(findings[0].startswith(kind + ": " + path + "/"), findings[0])
                    self.assertIn(expected_line, findings[0])
                    self.assertEqual(done.returncode, 0 if kind == "warning" and not strict else 1)

    def test_good_bundle_passes_strict(self):
        done = vurpack("check", self.good, "--strict")
        self.assertEqual((done.returncode, done.stderr), (0, ""))
        self.assertRegex(done.stdout, r"\Anote: %s/Contents/MacOS/vur: needs the GNU C library "
                         r"[0-9.]+ or later\n" % re.escape(self.good))
        self.assertTrue(done.stdout.endswith("ok: %s (0 warnings)\n" % self.good), done.stdout)


class KeyTextTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="vurpack-keys-")
        self.product = os.path.join(self.dir, "product")
        self.assertEqual(vurpack("init", self.product).returncode, 0)
        self.manifest = os.path.join(self.product, "manifest.ini")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def test_weak_key_texts_are_refused_by_build_and_bundle(self):
        what = "a key text is groups of three decimal digits, each 000 to 254"
        cases = [("moth-lantern-key", "is 16 characters, not a whole number of groups of three"),
                 # Letters give the byte 255 whatever they are: these two open each other.
                 ("lantern-bay-2026", "not a whole number of groups of three"),
                 ("harbour-cat-2026", "not a whole number of groups of three"),
                 ("wrong-key", 'has group 1 "wro", which is not three decimal digits'),
                 ("123abc789", 'has group 2 "abc", which is not three decimal digits'),
                 ("12", "not a whole number of groups of three"),
                 ("123456789", 'has group 2 "456", over 254'),
                 ("255", 'has group 1 "255", over 254 (255 gives the byte 0'),
                 ("012", "gives a key of 1 byte,"),
                 ("012034", "gives a key of 2 bytes"),
                 ("012034056078", "gives a key of 4 bytes"),
                 ("100" * 8, "gives a key of 8 bytes")]
        for key, reason in cases:
            with self.subTest(key=key):
                out = os.path.join(self.dir, "out.vur")
                done = vurpack("build", self.manifest, key, out)
                self.assertEqual(done.returncode, 1)
                self.assertEqual(done.stderr.count("\n"), 1)
                self.assertIn(reason, done.stderr)
                if "gives a key" not in reason:
                    self.assertIn(what, done.stderr)
                self.assertFalse(os.path.exists(out))
                folder = os.path.join(self.dir, "Bundle")
                done = vurpack("bundle", self.manifest, key, "--game",
                               os.path.join(self.product, "game"), "--out", folder)
                self.assertEqual(done.returncode, 1)
                self.assertIn(reason, done.stderr)
                self.assertFalse(os.path.exists(folder))
        for key in ("123045067", "123045067089101", "000254100200050150099011022"):
            with self.subTest(key=key):
                self.assertEqual(vurpack("build", self.manifest, key,
                                         os.path.join(self.dir, "ok.vur")).returncode, 0)

    def test_existing_weak_containers_still_read(self):
        container = os.path.join(self.dir, "old.vur")
        with open(container, "wb") as f:
            f.write(bundle.scramble(b"\0" * 8, "123456"))
        self.assertEqual(vurpack("inspect", container, "123456").returncode, 0)


class ToolTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="vurpack-tool-")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def test_help_goes_to_stdout_with_exit_0(self):
        for args in (["--help"], ["help"], ["-h"], ["init", "--help"], ["bundle", "--help"],
                     ["check", "--help"], ["preview", "--help"], ["build", "--help"],
                     ["help", "check"]):
            with self.subTest(args=args):
                done = vurpack(*args)
                self.assertEqual((done.returncode, done.stderr), (0, ""))
                self.assertIn("vurpack", done.stdout)
        done = vurpack()
        self.assertEqual(done.returncode, 2)
        self.assertEqual(done.stdout, "")

    def test_init_never_replaces_a_file(self):
        product = os.path.join(self.dir, "p")
        os.makedirs(product)
        with open(os.path.join(product, "strings.txt"), "w") as f:
            f.write("mine=1\n")
        done = vurpack("init", product)
        self.assertEqual(done.returncode, 1)
        self.assertIn("strings.txt already exists", done.stderr)
        self.assertEqual(os.listdir(product), ["strings.txt"])

    def test_init_lists_every_key_the_guide_lists(self):
        product = os.path.join(self.dir, "p")
        self.assertEqual(vurpack("init", product).returncode, 0)
        with open(os.path.join(product, "strings.txt")) as f:
            keys = [l.split("=")[0] for l in f if l.strip() and not l.startswith("#")]
        with open(GUIDE) as f:
            guide = f.read()
        optional = [k for k in keys if k.startswith("acc")]
        self.assertEqual(sorted(set(keys) - set(optional)), sorted(bundle.SCREEN_KEYS))
        self.assertEqual(len(optional), 8)
        for key in keys:
            self.assertIn("| `%s` |" % key, guide)
        for name, size in (("lower.png", (700, 397)), ("upper.png", (700, 300))):
            width, height, _ = screenrun.read_png_rgb(os.path.join(product, name))
            self.assertEqual((width, height), size)

    def test_bundle_refuses_an_existing_folder_and_a_game_that_is_not_one(self):
        product = os.path.join(self.dir, "p")
        self.assertEqual(vurpack("init", product).returncode, 0)
        manifest = os.path.join(product, "manifest.ini")
        os.makedirs(os.path.join(self.dir, "Taken"))
        os.makedirs(os.path.join(self.dir, "Folder"))
        cases = [(["--game", os.path.join(product, "game"), "--out", os.path.join(self.dir, "Taken")],
                  "already exists"),
                 (["--game", os.path.join(self.dir, "Folder"), "--out", os.path.join(self.dir, "B")],
                  "not an application folder"),
                 (["--game", os.path.join(product, "strings.txt"), "--out", os.path.join(self.dir, "B")],
                  "is not an executable file"),
                 (["--game", os.path.join(product, "game"), "--icon", os.path.join(product, "strings.txt"),
                   "--out", os.path.join(self.dir, "B")], "is not a PNG picture")]
        for args, reason in cases:
            with self.subTest(reason=reason):
                done = vurpack("bundle", manifest, "123045067", *args)
                self.assertEqual(done.returncode, 1)
                self.assertIn(reason, done.stderr)
                self.assertFalse(os.path.exists(os.path.join(self.dir, "B")))
        self.assertEqual(sorted(os.listdir(self.dir)), ["Folder", "Taken", "p"])

    def test_app_folder_game_and_icon(self):
        product = os.path.join(self.dir, "p")
        self.assertEqual(vurpack("init", product).returncode, 0)
        app = os.path.join(self.dir, "Moth.app")
        os.makedirs(os.path.join(app, "Contents", "MacOS"))
        write_game(os.path.join(app, "Contents", "MacOS", "Moth"), "/dev/null")
        out = os.path.join(self.dir, "With Space")
        done = vurpack("bundle", os.path.join(product, "manifest.ini"), "123045067", "--game", app,
                       "--icon", os.path.join(product, "upper.png"), "--out", out)
        self.assertEqual(done.returncode, 0, done.stderr)
        with open(os.path.join(out, "Contents", "Resources", ".cfg.txt")) as f:
            self.assertEqual(f.read(), "123045067\n/Contents/MacOS/Moth.app\nMoth\n")
        self.assertTrue(os.path.isfile(os.path.join(out, "Contents", "Resources", "vur_mac", "icon.png")))
        entry = os.path.join(out, "my-game.desktop")
        done = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        self.assertEqual((done.returncode, done.stdout), (0, ""))
        with open(entry) as f:
            self.assertIn('Exec="%s/Contents/MacOS/vur"\n' % out, f.read())
        done = vurpack("check", out, "--strict")
        self.assertEqual(done.returncode, 0, done.stderr)


if __name__ == "__main__":
    unittest.main()
