# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The subscription preference survives SIGKILL at any moment of SetSubscribed.

A driver stores one product after another as subscribed and prints each one once stored;
it is killed at a random moment, 100 times over the same preference folder. After every
kill the file must parse as a key file and hold exactly what was stored before, the
products the driver reported, and at most the one it was storing when it died. No file may
ever be set aside as unreadable, and every save goes through the one temporary name, so
the kills leave at most that one file behind.
"""
import os
import random
import subprocess
import tempfile
import time
import unittest

DRIVER = os.path.join(os.environ.get("VUR_BIN_DIR", ""), "fault_prefs_driver")
RUNS = 100
# The driver stores a product in well under a millisecond to a few milliseconds; kills
# spread over this span land before, inside and between writes.
MAX_DELAY = 0.015


class PreferencesUnderSigkill(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="vur-prefs-kill-")
        self.env = dict(os.environ)
        self.env["XDG_CONFIG_HOME"] = self.tmp.name
        self.folder = os.path.join(self.tmp.name, "vur")

    def tearDown(self):
        self.tmp.cleanup()

    def listed(self):
        done = subprocess.run([DRIVER, "list"], env=self.env, capture_output=True, text=True,
                              timeout=60)
        self.assertEqual(done.returncode, 0, "the preference file does not parse: " + done.stdout)
        names = set()
        for line in done.stdout.splitlines():
            self.assertFalse(line.startswith("foreign key"), line)
            if line.startswith("subscribed "):
                names.add(line[len("subscribed "):])
        return names

    def kill_during_writes(self, prefix, delay):
        proc = subprocess.Popen([DRIVER, "write", prefix], env=self.env, stdout=subprocess.PIPE,
                                text=True)
        try:
            self.assertEqual(proc.stdout.readline(), "ready\n")
            time.sleep(delay)  # the random moment of the kill, not a wait for an event
            proc.kill()
            rest = proc.stdout.read()
        finally:
            proc.wait(60)
            proc.stdout.close()
        stored = [int(line.split()[1]) for line in rest.splitlines() if line.startswith("stored ")]
        return (stored[-1] + 1) if stored else 0

    def test_every_kill_leaves_the_old_or_the_new_state(self):
        seed = int(os.environ.get("VUR_FAULT_SEED", time.time_ns() % 1000000))
        rnd = random.Random(seed)
        expected = set()
        stray = 0
        for run in range(RUNS):
            prefix = "Run%d-" % run
            reported = self.kill_during_writes(prefix, rnd.uniform(0, MAX_DELAY))
            names = self.listed()
            before = expected | {prefix + str(n) for n in range(reported)}
            in_flight = before | {prefix + str(reported)}
            self.assertIn(names, (before, in_flight),
                          "run %d (seed %d): %d reported stored, file holds %s" %
                          (run, seed, reported, sorted(names ^ before)))
            expected = names
            if os.path.isdir(self.folder):
                files = os.listdir(self.folder)
                self.assertFalse([f for f in files if "unreadable" in f],
                                 "a readable file was set aside (seed %d)" % seed)
                others = [f for f in files if f != "preferences"]
                self.assertIn(others, ([], ["preferences.new"]),
                              "run %d (seed %d): files beside the preferences" % (run, seed))
                stray += len(others)
        # A kill inside a save leaves its temporary file; the next save takes it over.
        print("seed %d: %d products stored, a temporary file left after %d of %d kills" %
              (seed, len(expected), stray, RUNS))


if __name__ == "__main__":
    unittest.main()
