# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The subscription preference when several launchers store at once, and when a save
cannot be made.

Four real processes store products at the same moment on one preference folder: every
product each of them stored must be in the file afterwards. A save that cannot be made
(a full disk, a file-size limit, a read-only folder) must say so on stderr, naming the
file, and leave the old file exactly as it was, with no temporary file beside it.
"""
import os
import resource
import shutil
import signal
import subprocess
import tempfile
import unittest

DRIVER = os.path.join(os.environ.get("VUR_BIN_DIR", ""), "fault_prefs_driver")
LIMIT = 120  # seconds; only an upper bound against a hang
WRITERS = 4
EACH = 60


class PreferenceFaults(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="vur-prefs-faults-")
        self.addCleanup(self.tmp.cleanup)
        self.home = os.path.join(self.tmp.name, "config")
        os.makedirs(self.home)
        self.env = dict(os.environ, XDG_CONFIG_HOME=self.home)
        self.folder = os.path.join(self.home, "vur")
        self.path = os.path.join(self.folder, "preferences")

    def driver(self, *args, **kw):
        return subprocess.run([DRIVER, *args], env=self.env, capture_output=True, text=True,
                              timeout=LIMIT, **kw)

    def listed(self):
        done = self.driver("list")
        self.assertEqual(done.returncode, 0, "the preference file does not parse: " + done.stdout)
        return {l[len("subscribed "):] for l in done.stdout.splitlines()
                if l.startswith("subscribed ")}

    def test_four_writers_at_once_lose_nothing(self):
        procs = [subprocess.Popen([DRIVER, "write", "W%d-" % w, str(EACH)], env=self.env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
                 for w in range(WRITERS)]
        for proc in procs:
            _, err = proc.communicate(timeout=LIMIT)
            self.assertEqual(proc.returncode, 0, err)
        expected = {"W%d-%d" % (w, n) for w in range(WRITERS) for n in range(EACH)}
        lost = expected - self.listed()
        self.assertEqual(lost, set(), "%d of %d stored products lost" % (len(lost), len(expected)))
        self.assertEqual(sorted(os.listdir(self.folder)), ["preferences"])

    def store_old(self):
        self.assertEqual(self.driver("store", "Old").returncode, 0)
        with open(self.path, "rb") as f:
            return f.read()

    def assert_refused_and_kept(self, done, before, after, listing):
        self.assertEqual(done.returncode, 1, done.stderr)
        lines = done.stderr.splitlines()
        self.assertEqual(len(lines), 1, done.stderr)
        self.assertTrue(lines[0].startswith("vur: the subscription could not be stored: "),
                        lines[0])
        self.assertIn("/vur/preferences", lines[0])
        self.assertEqual(after, before, "the old file changed")
        self.assertEqual(sorted(listing), ["preferences"])

    def test_a_full_disk_keeps_the_old_file(self):
        if os.geteuid() != 0 or not shutil.which("unshare"):
            self.skipTest("needs root and unshare to mount a small file system")
        out = os.path.join(self.tmp.name, "out")
        os.makedirs(out)
        # In a mount namespace of its own, so the small file system goes with the script.
        script = r'''
            mount -t tmpfs -o size=256k tmpfs "$XDG_CONFIG_HOME" || exit 77
            "$DRIVER" store Old || exit 78
            cp "$XDG_CONFIG_HOME/vur/preferences" "$OUT/before"
            dd if=/dev/zero of="$XDG_CONFIG_HOME/filler" bs=4k 2>/dev/null
            "$DRIVER" store New 2> "$OUT/stderr"; echo $? > "$OUT/status"
            cp "$XDG_CONFIG_HOME/vur/preferences" "$OUT/after"
            ls -A "$XDG_CONFIG_HOME/vur" > "$OUT/listing"
        '''
        env = dict(self.env, DRIVER=DRIVER, OUT=out)
        done = subprocess.run(["unshare", "-m", "sh", "-c", script], env=env,
                              capture_output=True, text=True, timeout=LIMIT)
        if done.returncode == 77:
            self.skipTest("cannot mount a small file system here")
        self.assertEqual(done.returncode, 0, done.stderr)

        def read(name, mode="r"):
            with open(os.path.join(out, name), mode) as f:
                return f.read()
        stored = subprocess.CompletedProcess([], int(read("status")), "", read("stderr"))
        self.assert_refused_and_kept(stored, read("before", "rb"), read("after", "rb"),
                                     read("listing").split())

    def test_a_file_size_limit_keeps_the_old_file(self):
        before = self.store_old()
        limit = len(before) + 5  # the new file is longer: its write stops part way

        def limited():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
        done = self.driver("store", "A longer product name than the old one", preexec_fn=limited)
        with open(self.path, "rb") as f:
            after = f.read()
        self.assert_refused_and_kept(done, before, after, os.listdir(self.folder))
        self.assertEqual(self.listed(), {"Old"})

    def test_a_read_only_folder_keeps_the_old_file(self):
        if os.geteuid() == 0:
            self.skipTest("root writes into a read-only folder")
        before = self.store_old()
        os.chmod(self.folder, 0o500)
        self.addCleanup(os.chmod, self.folder, 0o700)
        done = self.driver("store", "New")
        with open(self.path, "rb") as f:
            after = f.read()
        self.assert_refused_and_kept(done, before, after, os.listdir(self.folder))


if __name__ == "__main__":
    unittest.main()
