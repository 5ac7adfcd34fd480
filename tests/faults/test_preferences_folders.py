# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Where the preferences and the game's lock go, and whose folders they may go into.

Relative XDG_CONFIG_HOME, XDG_RUNTIME_DIR or XDG_CACHE_HOME are ignored, as the XDG base
directory rules say, and an empty or relative HOME gives way to the password database's
home: nothing is made relative to the folder the launcher was started from. A preference
folder or file (or a link in its place) that belongs to another user is refused with one
line, as a save that fails is, and the other user's files stay as they were.
"""
import os
import pwd
import shutil
import subprocess
import tempfile
import unittest

from harness import bundle
from harness.files import read_text as read

BIN = os.environ.get("VUR_BIN_DIR", "")
DRIVER = os.path.join(BIN, "fault_prefs_driver")
LIMIT = 60  # seconds; only an upper bound against a hang
OTHER_UID = 65534  # nobody
XDG = ("HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME")


class PreferenceFolders(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="vur-prefs-folders-")
        self.addCleanup(self.tmp.cleanup)
        self.home = os.path.join(self.tmp.name, "home")
        self.started_in = os.path.join(self.tmp.name, "cwd")  # must stay empty
        os.makedirs(self.home)
        os.makedirs(self.started_in)

    def env(self, values):
        env = {k: v for k, v in os.environ.items() if k not in XDG}
        env.update(values)
        return env

    def driver(self, values, *args):
        return subprocess.run([DRIVER, *args], env=self.env(values), cwd=self.started_in,
                              capture_output=True, text=True, timeout=LIMIT)

    def test_relative_folders_are_ignored(self):
        t, home = self.tmp.name, self.home
        db_home = pwd.getpwuid(os.getuid()).pw_dir
        # name, environment, the preference file and the runtime folder it must give, and
        # whether a real save may be made there (never into the real home).
        cases = [
            ("relative XDG_CONFIG_HOME", {"HOME": home, "XDG_CONFIG_HOME": "relcfg"},
             home + "/.config/vur/preferences", home + "/.cache", True),
            ("absolute XDG_CONFIG_HOME", {"HOME": home, "XDG_CONFIG_HOME": t + "/cfg"},
             t + "/cfg/vur/preferences", home + "/.cache", True),
            ("empty XDG_CONFIG_HOME", {"HOME": home, "XDG_CONFIG_HOME": ""},
             home + "/.config/vur/preferences", home + "/.cache", True),
            ("relative XDG_RUNTIME_DIR", {"HOME": home, "XDG_RUNTIME_DIR": "relrun"},
             home + "/.config/vur/preferences", home + "/.cache", True),
            ("relative XDG_RUNTIME_DIR and XDG_CACHE_HOME",
             {"HOME": home, "XDG_RUNTIME_DIR": "relrun", "XDG_CACHE_HOME": "relcache"},
             home + "/.config/vur/preferences", home + "/.cache", True),
            ("absolute XDG_RUNTIME_DIR", {"HOME": home, "XDG_RUNTIME_DIR": t + "/run"},
             home + "/.config/vur/preferences", t + "/run", True),
            ("empty HOME", {"HOME": ""}, db_home + "/.config/vur/preferences",
             db_home + "/.cache", False),
            ("relative HOME", {"HOME": "relhome"}, db_home + "/.config/vur/preferences",
             db_home + "/.cache", False),
            ("no HOME", {}, db_home + "/.config/vur/preferences", db_home + "/.cache", False),
        ]
        for name, values, preferences, runtime, store in cases:
            with self.subTest(name):
                done = self.driver(values, "where")
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(done.stdout, "preferences %s\nruntime %s\n" % (preferences, runtime))
                if store:
                    done = self.driver(values, "store", "Product")
                    self.assertEqual(done.returncode, 0, done.stderr)
                    self.assertIn("VUR_Product_subscribed", read(preferences))
                    shutil.rmtree(os.path.dirname(preferences))
                self.assertEqual(os.listdir(self.started_in), [])

    def test_the_launcher_takes_its_game_lock_in_an_absolute_folder(self):
        root = os.path.join(self.tmp.name, "launch")
        b = bundle.make_bundle(os.path.join(root, "B"), manifest={"launch_at_once": True},
                               cfg_lines=["123456789", "/Game", "Game"])
        seen = os.path.join(root, "seen")
        b.add_script_game("/Game", '#!/bin/sh\nls "$HOME/.cache" > "%s"\n' % seen)
        values = {"HOME": self.home, "XDG_CONFIG_HOME": "relcfg", "XDG_RUNTIME_DIR": "relrun"}
        done = subprocess.run([b.vur], env=self.env(values), cwd=self.started_in,
                              capture_output=True, timeout=LIMIT)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertRegex(read(seen), r"^vur-game-[0-9a-f]{32}\.lock\n$")
        self.assertEqual(os.listdir(self.started_in), [])

    @unittest.skipUnless(os.geteuid() == 0, "needs root to give files to another user")
    def test_folders_and_files_of_another_user_are_refused(self):
        t = self.tmp.name
        config = os.path.join(t, "config")
        folder = os.path.join(config, "vur")
        path = os.path.join(folder, "preferences")
        theirs_folder = os.path.join(t, "other", "vur")
        theirs = os.path.join(theirs_folder, "preferences")
        their_bytes = b"[Preferences]\nVUR_Theirs_subscribed=1\n"

        def their_file(p):
            with open(p, "wb") as f:
                f.write(their_bytes)
            os.chown(p, OTHER_UID, OTHER_UID)

        def their_folder():
            os.makedirs(theirs_folder)
            their_file(theirs)
            for p in (os.path.dirname(theirs_folder), theirs_folder):
                os.chown(p, OTHER_UID, OTHER_UID)

        def folder_of_theirs():
            os.makedirs(folder)
            os.chown(folder, OTHER_UID, OTHER_UID)

        def link_of_theirs_to_their_folder():
            their_folder()
            os.makedirs(config)
            os.symlink(theirs_folder, folder)
            os.lchown(folder, OTHER_UID, OTHER_UID)

        def file_of_theirs():
            os.makedirs(folder)
            their_file(path)

        def link_to_their_file():
            their_folder()
            os.makedirs(folder)
            os.symlink(theirs, path)

        # name, what is made, the words of the refusal, the file whose bytes must stay
        cases = [
            ("the folder belongs to another user", folder_of_theirs,
             "will not use the folder " + folder + ": it belongs to another user", None),
            ("the folder is another user's link into their folder", link_of_theirs_to_their_folder,
             "will not use the folder " + folder + ": it belongs to another user", theirs),
            ("the file belongs to another user", file_of_theirs,
             "will not replace " + path + ": it belongs to another user", path),
            ("the file is a link to another user's file", link_to_their_file,
             "will not read " + path + ": it belongs to another user", theirs),
        ]
        for name, make, words, kept in cases:
            with self.subTest(name):
                for p in (config, os.path.dirname(theirs_folder)):
                    shutil.rmtree(p, ignore_errors=True)
                make()
                listing = sorted(os.listdir(folder))
                done = self.driver({"XDG_CONFIG_HOME": config, "HOME": self.home}, "store", "Ours")
                self.assertEqual(done.returncode, 1, done.stderr)
                lines = done.stderr.splitlines()
                self.assertEqual(len(lines), 1, done.stderr)
                self.assertTrue(lines[0].startswith("vur: the subscription could not be stored: "),
                                lines[0])
                self.assertIn(words, lines[0])
                self.assertEqual(sorted(os.listdir(folder)), listing)
                if kept:
                    with open(kept, "rb") as f:
                        self.assertEqual(f.read(), their_bytes)


if __name__ == "__main__":
    unittest.main()
