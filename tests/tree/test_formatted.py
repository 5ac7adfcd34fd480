# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The tree is written in the style its .clang-format gives: a file that clang-format would
change is named here, with how many places it would change, so style drift shows up in the
test command and not in review. Hand-aligned tables opt out with clang-format off/on."""
import os
import shutil
import subprocess
import unittest

from test_sources_listed import SOURCE, is_build_folder

SUFFIXES = (".cpp", ".c", ".h")


def our_sources(source):
    found = []
    for root, dirs, files in os.walk(source):
        dirs[:] = sorted(d for d in dirs
                         if not d.startswith(".") and not is_build_folder(os.path.join(root, d)))
        found += sorted(os.path.join(root, f) for f in files if f.endswith(SUFFIXES))
    return found


@unittest.skipUnless(shutil.which("clang-format"), "clang-format is not installed")
class Formatted(unittest.TestCase):
    def test_every_source_is_as_clang_format_writes_it(self):
        unformatted = []
        for path in our_sources(SOURCE):
            # --dry-run names every place it would change, one warning each.
            done = subprocess.run(["clang-format", "--dry-run", "--style=file", path],
                                  capture_output=True, text=True, timeout=60)
            places = done.stderr.count("warning:")
            if places:
                unformatted.append("%s (%d places)" % (os.path.relpath(path, SOURCE), places))
        self.assertEqual(unformatted, [], "format with: clang-format -i FILE")


if __name__ == "__main__":
    unittest.main()
