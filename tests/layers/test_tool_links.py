# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""vurpack draws the screens through their display-free painting alone: of the code the
launcher's window, screen and entry libraries define, the tool's program holds none. Read
from the symbols the program defines against those the libraries define (nm)."""
import subprocess
import sys
import unittest

TOOL = sys.argv[1]
WINDOW_CODE = sys.argv[2:]  # the static libraries the tool must not take code from


def symbols(path, extern_only=False):
    """name -> nm's type letter of each code and data symbol path defines (mangled names,
    so overloads stay apart)."""
    command = ["nm", "--defined-only"] + (["--extern-only"] if extern_only else []) + [path]
    out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    found = {}
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1] in "TtDdBbRrWwVv":
            found[parts[2]] = parts[1]
    return found


class ToolLinksNoWindowCodeTest(unittest.TestCase):
    def test_the_tool_holds_nothing_of_the_window_code(self):
        tool = symbols(TOOL)
        self.assertIn("_ZN6screen16PaintStartScreenEP6_cairoRKNS_11ScreenStateE", tool,
                      "the tool draws through the screens' painting")
        for library in WINDOW_CODE:
            with self.subTest(library=library):
                # What a library exports, less inline functions and template instances
                # (weak: emitted wherever they are used).
                theirs = {name for name, kind in symbols(library, extern_only=True).items()
                          if kind not in "WwVv"}
                shared = sorted(set(tool) & theirs)
                self.assertEqual(shared, [], "%s holds code of %s" % (TOOL, library))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
