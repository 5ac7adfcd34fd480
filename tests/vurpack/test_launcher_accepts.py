# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The real launcher accepts what vurpack builds and rejects a damaged copy of it, saying so."""
import os
import shutil
import tempfile
import unittest

from harness import bundle

FIXTURES = os.path.join(os.environ["VUR_SOURCE_DIR"], "tests", "fixtures")
KEY = "123045067"


class LauncherAcceptsTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="vurpack-launcher-")
        self.bundle = bundle.make_bundle(os.path.join(self.dir, "Product"), key_text=KEY,
                                         raw_container=b"")
        self.bundle.add_script_game()
        self.container = self.bundle.container
        done = bundle.subprocess.run(
            [os.path.join(os.environ["VUR_BIN_DIR"], "vurpack"), "build",
             os.path.join(FIXTURES, "basic", "manifest.ini"), KEY, self.container],
            capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def test_accepted_and_block_name_first_on_stderr(self):
        done = self.bundle.run(timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertTrue(done.stderr.startswith(b"FixtureStrings"), done.stderr)

    def test_default_harness_bundle(self):
        b = bundle.make_bundle(os.path.join(self.dir, "Default"),
                               manifest={"launch_at_once": True})
        b.add_script_game()
        done = b.run(timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertTrue(done.stderr.startswith(b"TestStrings"), done.stderr)
        report = b.inspect()
        self.assertEqual(report["warnings"], [])
        self.assertEqual(report["record"]["product_name"], "Test Product")

    def test_damaged_container_exits_1_before_anything(self):
        with open(self.container, "rb") as f:
            data = bytearray(f.read())
        data[len(data) // 2] ^= 0x01
        with open(self.container, "wb") as f:
            f.write(data)
        done = self.bundle.run(timeout=60)
        self.assertEqual(done.returncode, 1)
        self.assertRegex(done.stderr, rb'^vur: the product container "[^\n]*/vur\.vur" is damaged '
                         rb'or was built with another key [^\n]*\n$')

    def test_record_reader_failure_exits_1(self):
        # A picture name with no room in the reader's buffer: the checksum passes.
        record = (b"\1" + b"\0\0" * 4 + b"\0" + b"T\0" + (0).to_bytes(4, "little") +
                  b"n" * 300 + b"\0" + bytes(4) + b"u\0" + bytes(4))
        with open(self.container, "wb") as f:
            f.write(bundle.scramble(record, KEY))
        done = self.bundle.run(timeout=60)
        self.assertEqual(done.returncode, 1)
        # The table was read before the pictures; then the one line of the refusal.
        self.assertRegex(done.stderr, rb'^T\nvur: the product container "[^\n]*" is damaged '
                         rb'\(its record cannot be read to its end\)[^\n]*\n$')


if __name__ == "__main__":
    unittest.main()
