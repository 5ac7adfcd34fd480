# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Every write of the preferences file reaches the disk before it replaces the old one: the
temporary file is synced, then renamed. The first write (no file yet) included. Seen from
outside with strace, on the real product tests storing a subscription."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

BIN = os.environ.get("VUR_BIN_DIR", "")
TESTS = os.path.join(BIN, "product_tests")
CALLS = "openat,write,fsync,fdatasync,close,rename,renameat,renameat2"


@unittest.skipUnless(shutil.which("strace") and os.path.exists(TESTS), "needs strace and product_tests")
class DurableWriteTest(unittest.TestCase):
    def test_each_temporary_file_is_synced_before_the_rename(self):
        if subprocess.run(["strace", "-o", os.devnull, "true"], capture_output=True).returncode != 0:
            self.skipTest("strace may not trace here")
        with tempfile.TemporaryDirectory() as tmp:
            trace = os.path.join(tmp, "trace")
            done = subprocess.run(
                ["strace", "-f", "-qq", "-e", "trace=" + CALLS, "-o", trace, TESTS,
                 "--gtest_filter=PreferencesTest.SubscriptionKeysAndValues"],
                capture_output=True, text=True, timeout=120)
            self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
            with open(trace) as f:
                lines = f.read().splitlines()

        synced = {}   # temporary path -> fd, while it is open; True once synced
        open_fd = {}  # fd -> temporary path
        renames = 0
        for line in lines:
            opened = re.search(r'openat\(AT_FDCWD, "([^"]*/vur/preferences\.[^"]+)", [^)]*O_CREAT[^)]*\)'
                               r'(?:, \d+\))? = (\d+)', line)
            if opened:
                open_fd[opened.group(2)] = opened.group(1)
                synced[opened.group(1)] = False
                continue
            sync = re.search(r"\b(?:fsync|fdatasync)\((\d+)\)\s+= 0", line)
            if sync and sync.group(1) in open_fd:
                synced[open_fd[sync.group(1)]] = True
                continue
            closed = re.search(r"\bclose\((\d+)\)", line)
            if closed:
                open_fd.pop(closed.group(1), None)
                continue
            renamed = re.search(r'rename\("([^"]+)", "([^"]*/vur/preferences)"\)', line)
            if renamed:
                renames += 1
                self.assertTrue(synced.get(renamed.group(1)), "renamed without a sync: " + line)
        self.assertEqual(renames, 2, "\n".join(lines))  # two products stored


if __name__ == "__main__":
    unittest.main()
