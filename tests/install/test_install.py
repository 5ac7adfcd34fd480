# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""What cmake --install lays out, used as a publisher and a player would: installed into a
temporary prefix without root, the installed vurpack packs the demo product's container,
a bundle is put together from the installed launcher and interface file, and the
installed launcher shows its start screen under Xvfb, starts the demo game with the
installed plug-in and exits 0. A small C game builds against the installed tree with
pkg-config and with CMake's find_package, and runs with the installed plug-in."""
import glob
import gzip
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.environ["VUR_SOURCE_DIR"], "tests", "screens"))

from harness import display, xserver  # noqa: E402

import screenrun  # noqa: E402

BUILD = os.environ["VUR_BUILD_DIR"]
SOURCE = os.environ["VUR_SOURCE_DIR"]
MANIFEST = os.path.join(BUILD, "demo", "product", "demo.manifest")
DEMO_CFG = os.path.join(SOURCE, "demo", "bundle", "demo.cfg.txt")
DEMO_GAME = os.path.join(BUILD, "demo", "Demo", "Contents", "MacOS", "DemoGame.app")

# The layout the README promises, relative to the prefix (the plug-in's folder is lib or
# lib/<triplet>, whichever the build chose).
LAYOUT = ["bin/vurpack", "lib/vur/vur", "include/Pivlet.h", "share/vur/VUR.ui",
          "share/man/man1/vurpack.1.gz", "share/man/man6/vur.6.gz",
          "share/man/man3/libPivlet.3.gz", "share/doc/vur/README.md", "share/doc/vur/NEWS",
          "share/doc/vur/LICENSE", "share/doc/vur/CONTRIBUTING.md",
          "share/doc/vur/publishing.md", "share/doc/vur/pivlet.md"]
MAN_PAGES = {"share/man/man1/vurpack.1.gz": "vurpack.1", "share/man/man6/vur.6.gz": "vur.6",
             "share/man/man3/libPivlet.3.gz": "libPivlet.3"}
GAME_C = """#include <Pivlet.h>
#include <stdio.h>
int main(void) {
  SetCurrentCursor(99); /* an id the plug-in ignores: the call only shows it is loaded */
  puts("game ran");
  return 0;
}
"""
GAME_CMAKE = """cmake_minimum_required(VERSION 3.18)
project(game C)
find_package(Pivlet 1 REQUIRED)
add_executable(game game.c)
target_link_libraries(game PRIVATE Pivlet::Pivlet)
"""


def run(args, **kw):
    return subprocess.run(args, capture_output=True, text=True, timeout=300, **kw)


def plugin_folder(prefix):
    found = glob.glob(os.path.join(prefix, "lib", "libPivlet.so.1")) + \
        glob.glob(os.path.join(prefix, "lib", "*", "libPivlet.so.1"))
    return os.path.dirname(found[0]) if found else None


class Install(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.prefix = os.path.join(cls.tmp.name, "prefix")
        cls.install = run(["cmake", "--install", BUILD, "--prefix", cls.prefix])

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def setUp(self):
        self.assertEqual(self.install.returncode, 0, self.install.stderr)

    def test_the_layout(self):
        for path in LAYOUT:
            self.assertTrue(os.path.isfile(os.path.join(self.prefix, path)), path)
        lib = plugin_folder(self.prefix)
        self.assertIsNotNone(lib, "no libPivlet.so.1 under %s/lib" % self.prefix)
        dynamic = run(["readelf", "-d", os.path.join(lib, "libPivlet.so")]).stdout
        self.assertIn("Library soname: [libPivlet.so.1]", dynamic)
        self.assertTrue(os.path.islink(os.path.join(lib, "libPivlet.so")))
        for installed, page in MAN_PAGES.items():
            with gzip.open(os.path.join(self.prefix, installed)) as f, \
                    open(os.path.join(SOURCE, "man", page), "rb") as g:
                self.assertEqual(f.read(), g.read(), page)

    def test_the_header_declares_what_the_plugin_exports(self):
        # A C game and a C++ game, both linked against the installed plug-in: the header is
        # valid in either language and each declaration has its export.
        lib = plugin_folder(self.prefix)
        source = os.path.join(self.tmp.name, "game.c")
        with open(source, "w") as f:
            f.write('#include <Pivlet.h>\n'
                    'int main(void) {\n'
                    '  PivletInitializeCursorFn init = InitializeCursor;\n'
                    '  PivletSetCurrentCursorFn choose = SetCurrentCursor;\n'
                    '  return init == 0 || choose == 0;\n'
                    '}\n')
        for compiler, language in (("cc", "c"), ("c++", "c++")):
            out = os.path.join(self.tmp.name, "game-" + language)
            r = run([compiler, "-x", language, "-Wall", "-Wextra", "-Werror", "-I",
                     os.path.join(self.prefix, "include"), source, "-x", "none", "-L", lib,
                     "-lPivlet", "-o", out])
            self.assertEqual(r.returncode, 0, r.stderr)
            needed = run(["readelf", "-d", out]).stdout
            self.assertIn("Shared library: [libPivlet.so.1]", needed)

    def test_a_c_game_builds_with_pkg_config_and_with_find_package(self):
        lib = plugin_folder(self.prefix)
        work = os.path.join(self.tmp.name, "c-game")
        os.makedirs(work)
        with open(os.path.join(work, "game.c"), "w") as f:
            f.write(GAME_C)
        with open(os.path.join(work, "CMakeLists.txt"), "w") as f:
            f.write(GAME_CMAKE)
        env = dict(os.environ, PKG_CONFIG_PATH=os.path.join(lib, "pkgconfig"))
        flags = run(["pkg-config", "--cflags", "--libs", "pivlet"], env=env)
        self.assertEqual(flags.returncode, 0, flags.stderr)
        by_pkg_config = os.path.join(work, "game-pkg-config")
        built = run(["cc", "-Wall", "-Werror", os.path.join(work, "game.c"), "-o",
                     by_pkg_config, *flags.stdout.split()])
        self.assertEqual(built.returncode, 0, built.stderr)
        tree = os.path.join(work, "build")
        configured = run(["cmake", "-S", work, "-B", tree, "-DCMAKE_PREFIX_PATH=" + self.prefix])
        self.assertEqual(configured.returncode, 0, configured.stdout + configured.stderr)
        built = run(["cmake", "--build", tree])
        self.assertEqual(built.returncode, 0, built.stdout + built.stderr)
        for game in (by_pkg_config, os.path.join(tree, "game")):
            with self.subTest(game=os.path.basename(game)):
                # The loader takes the plug-in from the installed tree, and nowhere else.
                loaded = run(["ldd", game], env=dict(os.environ, LD_LIBRARY_PATH=lib)).stdout
                self.assertIn("libPivlet.so.1 => " + os.path.join(lib, "libPivlet.so.1"),
                              loaded)
                ran = run([game], env=dict(os.environ, LD_LIBRARY_PATH=lib))
                self.assertEqual((ran.returncode, ran.stdout), (0, "game ran\n"), ran.stderr)

    def test_installed_tools_build_and_run_the_demo(self):
        bundle = os.path.join(self.tmp.name, "Demo")
        contents = os.path.join(bundle, "Contents")
        resources = os.path.join(contents, "Resources")
        macos = os.path.join(contents, "MacOS")
        os.makedirs(os.path.join(resources, "vur_mac"))
        os.makedirs(macos)
        shutil.copy(os.path.join(self.prefix, "lib/vur/vur"), macos)
        shutil.copy(os.path.join(self.prefix, "share/vur/VUR.ui"), resources)
        shutil.copy(DEMO_CFG, os.path.join(resources, ".cfg.txt"))
        with open(DEMO_CFG, "rb") as f:
            key_text = f.readline().strip().decode("mac_roman")

        container = os.path.join(resources, "vur_mac", "vur.vur")
        built = run([os.path.join(self.prefix, "bin/vurpack"), "build", MANIFEST, key_text,
                     container])
        self.assertEqual(built.returncode, 0, built.stderr)
        checked = run([os.path.join(self.prefix, "bin/vurpack"), "check", container,
                       key_text])
        self.assertEqual(checked.returncode, 0, checked.stderr)

        # The demo game is no part of the install; it loads the installed plug-in.
        game = os.path.join(macos, "DemoGame.app")
        shutil.copytree(DEMO_GAME, game, symlinks=True)
        plugin = os.path.join(game, "Contents", "PlugIns", "libPivlet.so")
        os.remove(plugin)
        shutil.copy(os.path.join(plugin_folder(self.prefix), "libPivlet.so.1"), plugin)

        with display.session(backend="x11") as x:
            launcher = screenrun.CopiedBundle(bundle, os.path.join(self.tmp.name, "config"))
            with screenrun.ScreenRun(x, launcher, env={"VUR_DEMO_GAME_EXIT_MS": "2000"}) as s:
                s.wait_first_frame()
                self.assertEqual(s.window_name(s.window), "Demo Game")
                self.assertEqual(s.move(350, 405), "1000")  # over Play
                s.press()

                def game_shows():
                    r = x.run(["xdotool", "search", "--onlyvisible", "--name", "^DemoGame$"],
                              capture_output=True, text=True)
                    return r.stdout.split()
                xserver.wait_for(game_shows, "the demo game's window", screenrun.TIMEOUT)
                self.assertEqual(s.wait_exit(), 0)

    def test_installed_vurpack_bundles_with_the_installed_launcher(self):
        vurpack = os.path.join(self.prefix, "bin/vurpack")
        product = os.path.join(self.tmp.name, "product")
        out = os.path.join(self.tmp.name, "Bundled")
        self.assertEqual(run([vurpack, "init", product]).returncode, 0)
        made = run([vurpack, "bundle", os.path.join(product, "manifest.ini"), "123045067",
                    "--game", os.path.join(product, "game"), "--out", out])
        self.assertEqual(made.returncode, 0, made.stderr)
        for installed, bundled in (("lib/vur/vur", "Contents/MacOS/vur"),
                                   ("share/vur/VUR.ui", "Contents/Resources/VUR.ui")):
            with open(os.path.join(self.prefix, installed), "rb") as a, \
                    open(os.path.join(out, bundled), "rb") as b:
                self.assertEqual(a.read(), b.read(), bundled)
        checked = run([vurpack, "check", out, "--strict"])
        self.assertEqual(checked.returncode, 0, checked.stderr)


if __name__ == "__main__":
    unittest.main()
