# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The three Debian packages scripts/build-deb makes of the stage named by VUR_DEB_STAGE
(scripts/run-tests sets it to the stage it built): lintian finds no error and no warning
on any of them, and each holds what its kind of package must (the library's ldconfig
trigger and shlibs, the development files, Built-Using for what the launcher links in)."""
import os
import subprocess
import tempfile
import unittest

SOURCE = os.environ["VUR_SOURCE_DIR"]
STAGE = os.environ.get("VUR_DEB_STAGE", "")
PACKAGES = ("vur", "libpivlet1", "libpivlet-dev")


def run(args, **kw):
    return subprocess.run(args, capture_output=True, text=True, timeout=600, **kw)


@unittest.skipUnless(STAGE, "VUR_DEB_STAGE names no stage (scripts/run-tests sets it)")
class DebianPackages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.made = run([os.path.join(SOURCE, "scripts", "build-deb"), "--stage", STAGE,
                        "--out", cls.tmp.name])
        cls.debs = dict(zip(PACKAGES, cls.made.stdout.split()))

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def setUp(self):
        self.assertEqual(self.made.returncode, 0, self.made.stderr)
        self.assertEqual(sorted(self.debs), sorted(PACKAGES), self.made.stdout)

    def field(self, package, name):
        return run(["dpkg-deb", "-f", self.debs[package], name]).stdout.strip()

    def files(self, package):
        listing = run(["dpkg-deb", "-c", self.debs[package]]).stdout
        return [line.split(None, 5)[5].split(" -> ")[0] for line in listing.splitlines()]

    def test_lintian_finds_no_error_and_no_warning(self):
        checked = run(["lintian", "--no-cfg", "--fail-on", "error,warning", "--show-overrides",
                       *[self.debs[p] for p in PACKAGES]])
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        for line in checked.stdout.splitlines():
            self.assertFalse(line.startswith(("E:", "W:")), checked.stdout)

    def test_each_package_holds_its_part(self):
        cases = {
            "vur": ["./usr/bin/vurpack", "./usr/lib/vur/vur", "./usr/share/vur/VUR.ui",
                    "./usr/share/man/man1/vurpack.1.gz", "./usr/share/man/man6/vur.6.gz",
                    "./usr/share/doc/vur/README.md", "./usr/share/doc/vur/NEWS",
                    "./usr/share/doc/vur/third-party-notices"],
            "libpivlet1": ["/libPivlet.so.1", "/libPivlet.so.1.0.0"],
            "libpivlet-dev": ["./usr/include/Pivlet.h", "/libPivlet.so", "/pkgconfig/pivlet.pc",
                              "/cmake/Pivlet/PivletConfig.cmake",
                              "./usr/share/man/man3/libPivlet.3.gz"],
        }
        for package, wanted in cases.items():
            files = self.files(package)
            with self.subTest(package=package):
                for path in wanted + ["./usr/share/doc/%s/copyright" % package,
                                      "./usr/share/doc/%s/changelog.gz" % package]:
                    self.assertTrue(any(f == path or (path.startswith("/") and f.endswith(path))
                                        for f in files), "%s lacks %s" % (package, path))
        self.assertFalse(any(f.endswith("/libPivlet.so") for f in self.files("libpivlet1")))
        with tempfile.TemporaryDirectory() as tree:
            run(["dpkg-deb", "-x", self.debs["libpivlet-dev"], tree])
            pc = [os.path.join(here, name) for here, _, names in os.walk(tree)
                  for name in names if name == "pivlet.pc"]
            with open(pc[0]) as f:
                self.assertIn("\nprefix=/usr\n", f.read())

    def test_control_fields(self):
        self.assertEqual(self.field("vur", "Section"), "devel")
        self.assertEqual(self.field("libpivlet1", "Section"), "libs")
        self.assertEqual(self.field("libpivlet-dev", "Section"), "libdevel")
        built_using = self.field("vur", "Built-Using")
        for source in ("gcc-", "boost"):
            self.assertIn(source, built_using)
        with open(os.path.join(STAGE, ".built-using")) as f:
            self.assertEqual(sorted(built_using.split(", ")), sorted(f.read().strip().split(", ")))
        self.assertIn("libpivlet1 (= ", self.field("libpivlet-dev", "Depends"))
        with tempfile.TemporaryDirectory() as control:
            run(["dpkg-deb", "-e", self.debs["libpivlet1"], control])
            self.assertEqual(sorted(os.listdir(control)), ["control", "md5sums", "shlibs",
                                                           "triggers"])
            with open(os.path.join(control, "triggers")) as f:
                self.assertEqual(f.read(), "activate-noawait ldconfig\n")
            with open(os.path.join(control, "shlibs")) as f:
                self.assertTrue(f.read().startswith("libPivlet 1 libpivlet1 (>= "))


if __name__ == "__main__":
    unittest.main()
