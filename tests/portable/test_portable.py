# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The portable build (scripts/build-portable) as players get it: the stage's launcher and
plug-in within the symbol ceilings of the oldest maintained desktops, and bundles of them
started inside the Debian 11 userland (GTK 3.24.24, glibc 2.31, only the GnuTLS libcurl) on
this machine's Xvfb: the screen shows, a sign-up reaches a server on 127.0.0.1, Play starts
the demo game, which loads the plug-in with RTLD_NOW and shows its cursor, and the launcher
ends after the game. Needs root (chroot); a run as root without the userland fails."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "screens"))

from harness import bundle, display, files, gui, httpserver  # noqa: E402

import screenrun  # noqa: E402

SOURCE = os.environ["VUR_SOURCE_DIR"]
PORTABLE = os.path.join(SOURCE, "build-portable")
STAGE = os.path.join(PORTABLE, "stage")
USERLAND = os.path.join(PORTABLE, "userland-run")
IN_USERLAND = os.path.join(SOURCE, "scripts", "in-userland")
LAUNCHER = os.path.join(STAGE, "lib", "vur", "vur")
TRIPLET = subprocess.run(["dpkg-architecture", "-qDEB_HOST_MULTIARCH"], capture_output=True,
                         text=True, check=True).stdout.strip()
# The stage is installed for the prefix /usr, so the library sits in lib/<triplet>.
PLUGIN = os.path.join(STAGE, "lib", TRIPLET, "libPivlet.so.1")
VURPACK = os.path.join(STAGE, "bin", "vurpack")
XFIXES = os.path.join(os.environ.get("VUR_BIN_DIR", ""), "pivlet_xfixes")
# Names of the C++ runtime and the unwinder, which stay inside.
RUNTIME_PREFIXES = ("_ZSt", "_ZNSt", "_ZNKSt", "__cxa", "__gxx", "_Unwind")
PLAY = (350, 405)
PANEL_BUTTON = (570, 412)

# The ceilings: the manylinux2014 symbol policy, and the libraries every GTK 3 desktop has.
CEILINGS = {"GLIBC": (2, 17), "GLIBCXX": (3, 4, 19), "CXXABI": (1, 3, 7)}
DESKTOP_LIBRARIES = {
    "libgtk-3.so.0", "libgdk-3.so.0", "libglib-2.0.so.0", "libgobject-2.0.so.0",
    "libgio-2.0.so.0", "libpango-1.0.so.0", "libpangocairo-1.0.so.0", "libcairo.so.2",
    "libgdk_pixbuf-2.0.so.0", "libatk-1.0.so.0", "libX11.so.6", "libwayland-client.so.0",
    "libpng16.so.16", "libz.so.1", "libc.so.6", "libm.so.6", "libdl.so.2", "libpthread.so.0",
    "librt.so.1", "ld-linux-x86-64.so.2"}


def versions_needed(path):
    """{prefix: highest version} of what objdump -T says the file needs."""
    out = subprocess.run(["objdump", "-T", path], capture_output=True, text=True,
                         check=True).stdout
    highest = {}
    for prefix, number in re.findall(r"\b(GLIBC|GLIBCXX|CXXABI)_([0-9.]+)\b", out):
        version = tuple(int(n) for n in number.split("."))
        highest[prefix] = max(highest.get(prefix, version), version)
    return highest


def libraries_needed(path):
    out = subprocess.run(["readelf", "-d", path], capture_output=True, text=True,
                         check=True).stdout
    return set(re.findall(r"\(NEEDED\)\s+Shared library: \[([^]]+)\]", out))


def defined_exports(path):
    out = subprocess.run(["nm", "-D", "--defined-only", path], capture_output=True, text=True,
                         check=True).stdout
    return [line.split()[-1] for line in out.splitlines() if line.strip()]


def require_stage(test):
    if os.geteuid() != 0:
        test.skipTest("needs root: the Debian 11 userland is entered with chroot "
                      "(scripts/build-portable makes it as root)")
    for path in (LAUNCHER, PLUGIN, VURPACK, USERLAND):
        test.assertTrue(os.path.exists(path), "%s is missing: scripts/build-portable did not "
                        "make the portable build (the test command runs it as root)" % path)


class Ceilings(unittest.TestCase):
    def setUp(self):
        require_stage(self)

    def test_launcher_and_plugin_need_no_newer_symbols_or_libraries(self):
        for path in (LAUNCHER, PLUGIN):
            with self.subTest(path=path):
                for prefix, version in versions_needed(path).items():
                    self.assertLessEqual(version, CEILINGS[prefix], "%s needs %s_%s" % (
                        path, prefix, ".".join(map(str, version))))
                self.assertLessEqual(libraries_needed(path), DESKTOP_LIBRARIES)

    def test_the_runtime_is_inside_and_hidden(self):
        for path in (LAUNCHER, PLUGIN):
            with self.subTest(path=path):
                needed = libraries_needed(path)
                self.assertNotIn("libstdc++.so.6", needed)
                self.assertNotIn("libgcc_s.so.1", needed)
                runtime = [s for s in defined_exports(path) if s.startswith(RUNTIME_PREFIXES)]
                self.assertEqual(runtime, [])
        self.assertEqual(sorted(defined_exports(PLUGIN)), ["InitializeCursor", "SetCurrentCursor"])

    def test_hardened_as_debian_builds(self):
        dynamic = subprocess.run(["readelf", "-d", "-h", LAUNCHER], capture_output=True,
                                 text=True, check=True).stdout
        self.assertIn("BIND_NOW", dynamic)
        self.assertIn("PIE", dynamic)
        symbols = subprocess.run(["objdump", "-T", LAUNCHER], capture_output=True, text=True,
                                 check=True).stdout
        self.assertIn("__stack_chk_fail", symbols)

    def test_vurpack_check_names_the_c_library_the_launcher_needs(self):
        env = dict(os.environ)
        env.pop("VURPACK_GLIBC_BASELINE", None)
        with tempfile.TemporaryDirectory() as tmp:
            demo = os.path.join(tmp, "Demo")
            shutil.copytree(os.path.join(PORTABLE, "demo", "Demo"), demo, symlinks=True)
            done = subprocess.run([VURPACK, "check", demo, "--strict"], env=env,
                                  capture_output=True, text=True, timeout=120)
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertRegex(done.stdout, r"note: .*/MacOS/vur: needs the GNU C library "
                             r"2\.(1[0-7]|[0-9]) or later\n")


class ToolkitCeilings(unittest.TestCase):
    """The portable build's own compile flags refuse a call newer than the ceilings."""

    CALLS = [
        ("g_uri_is_valid", 'g_uri_is_valid("x:", G_URI_FLAGS_NONE, nullptr);'),  # GLib 2.66
        ("gdk_window_move_to_rect", "gdk_window_move_to_rect(nullptr, nullptr, "
         "GDK_GRAVITY_NORTH, GDK_GRAVITY_NORTH, GDK_ANCHOR_FLIP, 0, 0);"),  # GTK 3.24
        ("pango_font_get_face", "pango_font_get_face(nullptr);"),  # Pango 1.46
        ("gdk_pixbuf_init_modules", "gdk_pixbuf_init_modules(nullptr, nullptr);"),  # 2.40
    ]

    def setUp(self):
        require_stage(self)
        self.flags_file = os.path.join(PORTABLE, "build", "platform", "CMakeFiles",
                                       "vur_platform.dir", "flags.make")
        self.assertTrue(os.path.exists(self.flags_file), self.flags_file)

    def compile(self, folder, body):
        """g++ in the build userland with the flags the portable build gave the platform."""
        flags = {}
        with open(self.flags_file) as f:
            for line in f:
                name, _, value = line.partition(" = ")
                flags[name.strip()] = value.strip()
        probe = os.path.join(folder, "probe.cpp")
        with open(probe, "w") as f:
            f.write("#include <gtk/gtk.h>\n#include <gdk-pixbuf/gdk-pixbuf-io.h>\n"
                    "int main() { %s return 0; }\n" % body)
        command = "g++ %s %s -fsyntax-only %s $(pkg-config --cflags gtk+-3.0)" % (
            flags["CXX_DEFINES"], flags["CXX_FLAGS"], probe)
        return subprocess.run([IN_USERLAND, "--bind", folder,
                               os.path.join(PORTABLE, "userland-build"), "--", "sh", "-c",
                               command], capture_output=True, text=True, timeout=300)

    def test_a_newer_call_is_an_error_an_older_one_is_not(self):
        with tempfile.TemporaryDirectory() as tmp:
            older = self.compile(tmp, 'g_uri_parse_scheme("x:");')  # GLib 2.16
            self.assertEqual(older.returncode, 0, older.stderr)
            for name, call in self.CALLS:
                with self.subTest(name):
                    done = self.compile(tmp, call)
                    self.assertNotEqual(done.returncode, 0)
                    self.assertRegex(done.stderr, r"error: .*%s.*deprecated" % name)


class InDebian11(display.DisplayCase):
    """Programs of the stage run inside the run userland on this test's Xvfb."""

    backend = "x11"

    def setUp(self):
        require_stage(self)
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.work = self.tmp.name

    def userland_run(self, b, env=None):
        """A ScreenRun of bundle b whose launcher runs inside the userland."""
        folder = self.work
        x = self.x

        class InUserland(screenrun.ScreenRun):
            def command(self):
                return [IN_USERLAND, "--bind", folder, "--ro", "/tmp/.X11-unix", USERLAND,
                        "--", self.bundle.vur]
        return InUserland(x, b, env=env)

    def test_userland_is_a_players_desktop_with_only_the_gnutls_libcurl(self):
        done = subprocess.run([IN_USERLAND, USERLAND, "--", "sh", "-c",
                               "cat /etc/debian_version; ldconfig -p | grep -o 'libcurl[^ ]*'"],
                              capture_output=True, text=True, timeout=120)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertRegex(done.stdout, r"\A11\.")
        self.assertEqual(sorted(set(done.stdout.split()[1:])), ["libcurl-gnutls.so.4"])

    def test_sign_up_reaches_the_server_then_play_starts_the_game(self):
        server = httpserver.HttpServer().start()
        self.addCleanup(server.stop)
        spec = {"name": "Ab", "link_url": None,
                "subscribe_url": server.url("/sub?product=%%s&email=%%s")}
        manifest = bundle.write_manifest(spec, os.path.join(self.work, "product"))
        marker = os.path.join(self.work, "played")
        game = os.path.join(self.work, "game")
        with open(game, "w") as f:
            f.write("#!/bin/sh\necho played > '%s'\n" % marker)
        os.chmod(game, 0o755)
        root = os.path.join(self.work, "Made")
        made = subprocess.run([VURPACK, "bundle", manifest, "101202203", "--game", game,
                               "--out", root], capture_output=True, text=True, timeout=120)
        self.assertEqual(made.returncode, 0, made.stderr)
        b = screenrun.CopiedBundle(root)
        with self.userland_run(b) as s:
            _, _, state = s.wait_first_frame()
            self.assertEqual(state, "-e")
            # The launcher runs inside the userland, not on this machine's libraries.
            self.assertEqual(os.readlink("/proc/%d/root" % s.proc.pid), os.path.realpath(USERLAND))
            s.type_text("ann@example.com")
            s.move(*PANEL_BUTTON)
            s.press()
            request = server.wait_for_request()
            self.assertEqual(request.target, "/sub?product=Ab&email=ann%40example.com")
            s.dismiss(s.wait_other_window())
            s.move(*PLAY)
            s.press()
            self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(files.read_text(marker, ""), "played\n")

    def test_demo_game_loads_the_plugin_and_shows_its_cursor_then_the_launcher_ends(self):
        if not os.path.exists(XFIXES):
            self.skipTest("pivlet_xfixes is not built")
        b = screenrun.copy_demo_bundle(PORTABLE, self.work)
        report = os.path.join(self.work, "report.txt")
        with self.userland_run(b, env={"VUR_DEMO_GAME_REPORT": report}) as s:
            s.wait_first_frame()
            s.move(*PLAY)
            s.press()
            gui.wait_until(lambda: "shown" in files.read_text(report, ""), what="the game shown")
            window = gui.wait_until(lambda: (self.x.windows_named("DemoGame") or [None])[0],
                                    what="the game's window")
            self.x.activate(window)
            left, top = self.x.content_origin(window)
            self.x.move_pointer(left + 100, top + 100)
            self.x.key("2")  # the crosshair, 32x32 with its hot spot in the middle

            def crosshair_shown():
                shown = self.x.run([XFIXES], capture_output=True, text=True).stdout.split()
                return shown[:5] == ["cursor", "32", "32", "15", "15"]
            gui.wait_until(crosshair_shown, what="the plug-in's crosshair on the screen")
            self.x.key("Escape")
            self.assertEqual(s.wait_exit(), 0)
        self.assertIn("quit escape", files.read_text(report, ""))


if __name__ == "__main__":
    unittest.main()
