# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Every source file of the tree starts with its licence lines (scripts/add-license-headers
--check names any without them), and the script that adds them puts them after a shebang,
in each file's comment syntax, and changes nothing on a second run."""
import os
import shutil
import subprocess
import tempfile
import unittest

SOURCE = os.environ["VUR_SOURCE_DIR"]
SCRIPT = os.path.join(SOURCE, "scripts", "add-license-headers")
COPY = "SPDX-FileCopyrightText: 2026 The vur developers"
LICENCE = "SPDX-License-Identifier: Zlib"


def run(*args):
    return subprocess.run([SCRIPT, *args], capture_output=True, text=True, timeout=120)


class LicenseHeaders(unittest.TestCase):
    def test_every_source_file_has_them(self):
        done = run("--check", SOURCE)
        self.assertEqual(done.returncode, 0, "run scripts/add-license-headers:\n" + done.stdout)

    def test_the_script_adds_them_once_in_each_syntax(self):
        cases = {
            "scripts/tool": ("#!/bin/sh\necho hi\n",
                             "#!/bin/sh\n# %s\n# %s\necho hi\n" % (COPY, LICENCE)),
            "lib/thing.cpp": ("int x;\n", "// %s\n// %s\nint x;\n" % (COPY, LICENCE)),
            "lib/thing.c": ("int y;\n", "/* %s */\n/* %s */\nint y;\n" % (COPY, LICENCE)),
            "lib/test_thing.py": ('"""Doc."""\n', '# %s\n# %s\n"""Doc."""\n' % (COPY, LICENCE)),
            "lib/CMakeLists.txt": ("add_library(x)\n",
                                   "# %s\n# %s\nadd_library(x)\n" % (COPY, LICENCE)),
            "man/tool.1": (".TH TOOL 1\n", '.\\" %s\n.\\" %s\n.TH TOOL 1\n' % (COPY, LICENCE)),
            "notes.md": ("# Notes\n", "# Notes\n"),  # not a source file
            "tests/wayland/protocol/p.xml": ("<protocol/>\n", "<protocol/>\n"),
        }
        with tempfile.TemporaryDirectory() as tree:
            for path, (before, _) in cases.items():
                os.makedirs(os.path.dirname(os.path.join(tree, path)), exist_ok=True)
                with open(os.path.join(tree, path), "w") as f:
                    f.write(before)
            os.chmod(os.path.join(tree, "scripts/tool"), 0o755)
            self.assertEqual(run("--check", tree).returncode, 1)
            self.assertEqual(run(tree).returncode, 0)
            for path, (_, after) in cases.items():
                with self.subTest(path=path), open(os.path.join(tree, path)) as f:
                    self.assertEqual(f.read(), after)
            self.assertTrue(os.access(os.path.join(tree, "scripts/tool"), os.X_OK))
            again = run(tree)
            self.assertEqual((again.returncode, again.stdout), (0, ""))
            self.assertEqual(run("--check", tree).returncode, 0)


if __name__ == "__main__":
    unittest.main()
