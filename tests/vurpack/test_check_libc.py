# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""vurpack check on the C library a bundle's launcher needs: the note naming it, the
warning past the baseline with the systems it shuts out (an exit 1 with --strict), a
chosen baseline, and a launcher whose tables are damaged."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

BUILD = os.environ["VUR_BUILD_DIR"]
VURPACK = os.path.join(os.environ["VUR_BIN_DIR"], "vurpack")
DEMO = os.path.join(BUILD, "demo", "Demo")


def host_glibc():
    return subprocess.run(["getconf", "GNU_LIBC_VERSION"], capture_output=True, text=True,
                          check=True).stdout.split()[1]


def objdump_highest_glibc(path):
    out = subprocess.run(["objdump", "-T", path], capture_output=True, text=True,
                         check=True).stdout
    return max((tuple(int(n) for n in v.split(".")) for v in re.findall(r"GLIBC_([0-9.]+)", out)))


@unittest.skipUnless(os.path.isdir(DEMO), "the demo bundle is not built")
class CLibraryCheck(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.bundle = os.path.join(self.tmp.name, "Demo")
        shutil.copytree(DEMO, self.bundle, symlinks=True)
        self.launcher = os.path.join(self.bundle, "Contents", "MacOS", "vur")

    def check(self, *args, baseline=None):
        env = dict(os.environ)
        env.pop("VURPACK_GLIBC_BASELINE", None)
        if baseline:
            env["VURPACK_GLIBC_BASELINE"] = baseline
        return subprocess.run([VURPACK, "check", self.bundle, *args], env=env,
                              capture_output=True, text=True, timeout=120)

    def test_the_note_names_what_objdump_reads(self):
        needed = ".".join(map(str, objdump_highest_glibc(self.launcher)))
        done = self.check(baseline="99.0")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("note: %s: needs the GNU C library %s or later\n" % (self.launcher, needed),
                      done.stdout)

    def test_a_launcher_built_here_is_a_warning_past_the_baseline(self):
        needed = objdump_highest_glibc(self.launcher)
        if needed <= (2, 17):
            self.skipTest("this machine's launcher needs no more than glibc 2.17")
        for strict in (False, True):
            done = self.check(*(["--strict"] if strict else []))
            self.assertEqual(done.returncode, 1 if strict else 0, done.stderr)
            warnings = [l for l in done.stderr.splitlines() if l.startswith("warning:")]
            self.assertEqual(len(warnings), 1, done.stderr)
            self.assertIn("warning: %s: needs the GNU C library %s, newer than the 2.17" % (
                self.launcher, ".".join(map(str, needed))), warnings[0])
            if needed > (2, 31):
                self.assertIn("Debian 11 (2.31)", warnings[0])
            if needed > (2, 28):
                self.assertIn("RHEL 8 and its rebuilds (2.28)", warnings[0])
        # Held to this machine's own C library, the same launcher passes.
        self.assertEqual(self.check("--strict", baseline=host_glibc()).returncode, 0)

    def test_damaged_tables_are_a_warning_and_no_crash(self):
        with open(self.launcher, "rb") as f:
            data = bytearray(f.read())
        data[0x3c:0x3e] = b"\xff\xff"  # a section count far past the end of the file
        with open(self.launcher, "wb") as f:
            f.write(data)
        done = self.check(baseline="99.0")
        self.assertIn("warning: %s: cannot tell which C library it needs" % self.launcher,
                      done.stderr)
        self.assertEqual(done.returncode, 0)


if __name__ == "__main__":
    unittest.main()
