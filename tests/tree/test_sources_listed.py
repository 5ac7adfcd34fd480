# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Every C and C++ source file of the tree is named in the CMakeLists.txt of its own folder,
so a file added without a line in the build is found here, by name, and not by a link error
or by a test that silently never ran."""
import os
import re
import unittest

SOURCE = os.environ["VUR_SOURCE_DIR"]
SUFFIXES = (".cpp", ".c")


def is_build_folder(root):
    """Folders under root that hold a CMake build (a build folder inside the tree)."""
    return os.path.isfile(os.path.join(root, "CMakeCache.txt"))


def unlisted_sources(source):
    missing = []
    for root, dirs, files in os.walk(source):
        dirs[:] = sorted(d for d in dirs
                         if not d.startswith(".") and not is_build_folder(os.path.join(root, d)))
        sources = sorted(f for f in files if f.endswith(SUFFIXES))
        if not sources:
            continue
        cmake = os.path.join(root, "CMakeLists.txt")
        text = ""
        if os.path.isfile(cmake):
            with open(cmake, encoding="utf-8") as f:
                # Comments do not list anything.
                text = "\n".join(line.split("#", 1)[0] for line in f)
        named = set(re.findall(r"[\w.+-]+\.(?:cpp|c)\b", text))
        for name in sources:
            if name not in named:
                missing.append(os.path.relpath(os.path.join(root, name), source))
    return missing


class SourcesListed(unittest.TestCase):
    def test_every_source_is_in_its_folders_build(self):
        missing = unlisted_sources(SOURCE)
        self.assertEqual(missing, [],
                         "sources not named in their folder's CMakeLists.txt:\n  "
                         + "\n  ".join(missing))


if __name__ == "__main__":
    unittest.main()
