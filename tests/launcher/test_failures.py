# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The launcher never fails in silence: each way a start can go wrong before the game ends
with status 1 and exactly one line of ours on stderr, on a line of its own, that names what
is wrong and what to do. Besides it, stderr holds only the string table's block name.

A product that launches at once needs no display; `vur --version` prints the version.
"""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from harness import bundle

LIMIT = 60  # seconds; only an upper bound against a hang
TABLE_NAME = "FailStrings"
PATH_MAX = 4096
SEGMENT = 200  # bytes of one folder name in the deep paths below


def no_display(env=None):
    env = dict(env or os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    return env


def make(root, **kw):
    manifest = dict(kw.pop("manifest", {}))
    manifest.setdefault("table_name", TABLE_NAME)
    return bundle.make_bundle(root, manifest=manifest, **kw)


def flip_byte(path, offset):
    with open(path, "r+b") as f:
        f.seek(offset)
        byte = f.read(1)
        f.seek(offset)
        f.write(bytes([byte[0] ^ 1]))


def deep_folder(top, length):
    """A folder under top whose absolute path is exactly length bytes (made one name at a
    time, as no single call can name it); its descriptor, which the caller closes."""
    os.makedirs(top, exist_ok=True)
    fd = os.open(top, os.O_RDONLY | os.O_DIRECTORY)
    done = len(os.path.abspath(top))
    while done < length:
        name = "d" * min(SEGMENT, length - done - 1)
        if len(name) == 0:  # one byte left: a slash alone cannot make it
            raise ValueError("no folder path of that length under " + top)
        os.mkdir(name, dir_fd=fd)
        inner = os.open(name, os.O_RDONLY | os.O_DIRECTORY, dir_fd=fd)
        os.close(fd)
        fd = inner
        done += 1 + len(name)
    return fd


class Failures(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="vur-fail-")

    def tearDown(self):
        shutil.rmtree(self.tmp)  # works by descriptors, so deep folders go too

    def run_at(self, program, env=None, folder_fd=None):
        """Runs program (relative to folder_fd when given) with stdin closed; status and stderr."""
        kw = {}
        if folder_fd is not None:
            kw = {"preexec_fn": lambda: os.fchdir(folder_fd), "pass_fds": (folder_fd,)}
        done = subprocess.run([program], env=env if env is not None else no_display(),
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=LIMIT, **kw)
        return done.returncode, done.stderr.decode("utf-8", "replace")

    def in_deep_folder(self, root, bundle_path_length):
        """A bundle moved into a folder such that the bundle's own path has that length;
        the launcher's path relative to the bundle folder, and that folder's descriptor."""
        b = make(os.path.join(root, "b"))
        parent = deep_folder(os.path.join(root, "deep"), bundle_path_length - 2)
        os.rename(b.path, "b", dst_dir_fd=parent)
        folder = os.open("b", os.O_RDONLY | os.O_DIRECTORY, dir_fd=parent)
        os.close(parent)
        self.addCleanup(os.close, folder)
        return "./Contents/MacOS/vur", folder

    # Each case: what is wrong, how to make it (returns program and the run's keywords),
    # and words the one line must hold.
    def cases(self):
        def outside(root):
            os.makedirs(root)
            shutil.copy2(os.path.join(os.environ["VUR_BIN_DIR"], "vur"), root)
            return os.path.join(root, "vur"), {}

        def no_configuration(root):
            return make(root, cfg_lines=False).vur, {}

        def key_line(text):
            def prepare(root):
                return make(root, cfg_lines=[text, "/Game", "Game"]).vur, {}
            return prepare

        def damaged(root):
            b = make(root)
            flip_byte(b.container, 40)
            return b.vur, {}

        def missing_container(root):
            b = make(root)
            os.remove(b.container)
            return b.vur, {}

        def screen_without_display(root):
            return make(root).vur, {}

        def screen_with_a_display_that_is_not_there(root):
            return make(root).vur, {"env": dict(no_display(), DISPLAY=":7" + "9" * 5)}

        def path_longer_than_path_max(root):
            program, folder = self.in_deep_folder(root, PATH_MAX + 100)
            return program, {"folder_fd": folder}

        def files_past_path_max(root):
            # The launcher's own path fits (4089 bytes), its container's does not (4105).
            program, folder = self.in_deep_folder(root, PATH_MAX - 26)
            return program, {"folder_fd": folder}

        return [
            ("outside a bundle", outside, ["not inside a game's bundle", ".cfg.txt", "MacOS/vur"]),
            ("bundle without its launch configuration", no_configuration,
             [".cfg.txt\" cannot be opened", "vurpack bundle"]),
            ("key line that is not a key text", key_line("lantern-bay"),
             ["line 1 of the launch configuration", '"lantern-bay"', "not a container key text"]),
            ("empty key line", key_line(""), ["line 1", '""', "not a container key text"]),
            ("key line with a stray carriage return", key_line("123456789\r"),
             ['"123456789\\r"', "not a container key text"]),
            ("damaged container", damaged, ["vur.vur\" is damaged or was built with another key",
                                            "vurpack bundle"]),
            ("missing container", missing_container, ["vur.vur\" cannot be opened", "vurpack bundle"]),
            ("start screen without a display", screen_without_display,
             ["needs a display", "neither DISPLAY nor WAYLAND_DISPLAY is set"]),
            ("start screen with a display that cannot be opened",
             screen_with_a_display_that_is_not_there, ["needs a display", 'DISPLAY=":7']),
            ("bundle path longer than PATH_MAX", path_longer_than_path_max,
             ["path is longer than the system's limit", "shorter path"]),
            ("bundle files past PATH_MAX", files_past_path_max,
             ["is too long", "shorter path"]),
        ]

    def test_each_failure_says_what_is_wrong_on_one_line_and_exits_one(self):
        for n, (what, prepare, words) in enumerate(self.cases()):
            with self.subTest(what):
                program, how = prepare(os.path.join(self.tmp, "case%d" % n))
                status, stderr = self.run_at(program, **how)
                self.assertEqual(status, 1, stderr)
                ours = re.findall(r"^vur: [^\n]*\n", stderr, re.MULTILINE)
                self.assertEqual(len(ours), 1, stderr)
                rest = stderr.replace(ours[0], "")
                self.assertIn(rest, ("", TABLE_NAME + "\n"), stderr)
                for word in words:
                    self.assertIn(word, ours[0])
                self.assertIn("nothing was started", ours[0])

    def test_a_product_that_launches_at_once_needs_no_display(self):
        b = make(os.path.join(self.tmp, "b"), manifest={"launch_at_once": True})
        marker = os.path.join(self.tmp, "ran")
        b.add_script_game(body='#!/bin/sh\ntouch "%s"\n' % marker)
        status, stderr = self.run_at(b.vur)
        self.assertEqual((status, stderr), (0, TABLE_NAME))
        self.assertTrue(os.path.exists(marker))

    def test_version_by_hand(self):
        vur = os.path.join(os.environ["VUR_BIN_DIR"], "vur")
        done = subprocess.run([vur, "--version"], capture_output=True, text=True, timeout=LIMIT,
                              env=no_display())
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertRegex(done.stdout, r"^vur \d+\.\d+\.\d+\n$")
        self.assertEqual(done.stderr, "")


if __name__ == "__main__":
    unittest.main()
