# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Every environment variable the programs (getenv) and the scripts (${NAME:-...},
${NAME:+...}) read is named in the README, so a user can find what changes their
behaviour. The tests' own probes (under tests/) are theirs alone and not counted."""
import os
import re
import unittest

SOURCE = os.environ["VUR_SOURCE_DIR"]
PROGRAM_DIRS = ("launcher", "platform", "product", "winlayer", "screens", "net", "draw",
                "pivlet", "tools", "demo", "bench")
PROGRAM_READ = re.compile(r'getenv\("([A-Za-z_][A-Za-z0-9_]*)"\)')
SCRIPT_READ = re.compile(r'\$\{([A-Z_][A-Z0-9_]*):[-+]')
# What every POSIX shell and program reads anyway, not ours to document.
STANDARD = {"HOME", "PATH", "TMPDIR", "DISPLAY", "WAYLAND_DISPLAY", "XDG_CONFIG_HOME"}


def reads():
    found = {}
    for folder in PROGRAM_DIRS:
        for here, _, files in os.walk(os.path.join(SOURCE, folder)):
            for name in files:
                if name.endswith((".cpp", ".h", ".c")):
                    path = os.path.join(here, name)
                    with open(path, encoding="utf-8") as f:
                        for var in PROGRAM_READ.findall(f.read()):
                            found.setdefault(var, os.path.relpath(path, SOURCE))
    scripts = os.path.join(SOURCE, "scripts")
    for name in sorted(os.listdir(scripts)):
        path = os.path.join(scripts, name)
        with open(path, encoding="utf-8") as f:
            for var in SCRIPT_READ.findall(f.read()):
                found.setdefault(var, os.path.relpath(path, SOURCE))
    return {var: where for var, where in found.items() if var not in STANDARD}


class EnvironmentDocumented(unittest.TestCase):
    def test_every_variable_read_is_in_the_readme(self):
        with open(os.path.join(SOURCE, "README.md"), encoding="utf-8") as f:
            readme = f.read()
        found = reads()
        self.assertIn("VUR_HTTP_TIMEOUT_MS", found)  # the scan itself still finds reads
        missing = sorted("%s (read in %s)" % (var, where) for var, where in found.items()
                         if "`%s`" % var not in readme)
        self.assertEqual(missing, [], "not in the README's Environment table")


if __name__ == "__main__":
    unittest.main()
