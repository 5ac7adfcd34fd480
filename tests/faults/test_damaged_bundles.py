# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Damaged bundles give the behaviour the launcher defines, never a crash or a hang.

    container or launch configuration unusable -> exit 1 before anything is shown (run
        without a display: a launcher that tried to show anything would say so)
    interface file missing or unusable          -> nothing shown, exit 0 (no screen)
    interface file cut short                    -> either of the above two outcomes when
        the cut leaves the window whole or not (the toolkit reads what is complete); never
        a crash, a hang or another status
    a skin picture that does not decode         -> the screen opens and draws without it
"""
import os
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import zlib

from harness import bundle, display, png

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "screens"))
import screenrun  # noqa: E402  (the start screen's own test runner and its reports)

TIMEOUT = 30
NOT_A_PICTURE = b"\x89PNG\r\n\x1a\n" + b"\x00" * 64 + b"not a picture at all" * 20


def nested_boxes(interface_file, boxes):
    """The interface file with the window "VUR"'s content view inside that many boxes."""
    start = interface_file.index(b'<object class="GtkDrawingArea" id="mVue:101#VUR">')
    end = interface_file.index(b"</object>", start) + len(b"</object>")
    opening = b'<object class="GtkBox"><property name="visible">True</property><child>'
    return (interface_file[:start] + opening * boxes + interface_file[start:end] +
            b"</child></object>" * boxes + interface_file[end:])


def solid_png(width, height, rgb):
    """A one-colour RGB PNG of any size: one row repeated, no call per pixel."""
    row = b"\x00" + bytes(rgb) * width
    return png.assemble(width, height, (row for _ in range(height)))


def container_with_upper(b, picture):
    """b's container with picture as its upper skin picture, made past vurpack build,
    which refuses a picture the launcher would not decode."""
    placeholder = bytes([0x5A]) * len(picture)
    work = os.path.join(b.path, "_raw")
    bundle.build_container({"upper": placeholder}, b.key_text, os.path.join(work, "c.vur"), work)
    block = os.path.join(work, "block")
    subprocess.run([os.path.join(os.environ["VUR_BIN_DIR"], "vurpack"), "dump",
                    os.path.join(work, "c.vur"), b.key_text, block], check=True, timeout=60)
    with open(block, "rb") as f:
        clear = f.read()
    record = clear[19:].replace(placeholder, picture)
    with open(b.container, "wb") as f:
        f.write(bundle.scramble(record, b.key_text, clear[:8]))


def no_display_env(b):
    env = b.env()
    for name in ("DISPLAY", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    return env


def replace_with(path, make):
    os.remove(path)
    make(path)


class ContainerAndConfiguration(unittest.TestCase):
    CASES = [
        ("launch configuration is a folder", "cfg", os.mkdir),
        ("container is a FIFO", "container", lambda p: os.mkfifo(p, 0o600)),
        ("container is a folder", "container", os.mkdir),
        ("container is a symbolic link to itself", "container", lambda p: os.symlink(p, p)),
    ]

    def test_exit_one_before_anything_is_shown(self):
        with tempfile.TemporaryDirectory(prefix="vur-damaged-") as tmp:
            for n, (what, target, make) in enumerate(self.CASES):
                with self.subTest(what):
                    b = bundle.make_bundle(os.path.join(tmp, "b%d" % n))
                    replace_with(b.cfg if target == "cfg" else b.container, make)
                    self.assert_exit_one(b)

    @unittest.skipIf(os.geteuid() == 0, "root reads a file without read permission")
    def test_unreadable_container(self):
        with tempfile.TemporaryDirectory(prefix="vur-damaged-") as tmp:
            b = bundle.make_bundle(os.path.join(tmp, "b"))
            os.chmod(b.container, 0)
            self.assert_exit_one(b)

    def assert_exit_one(self, b):
        done = b.run(env=no_display_env(b), timeout=TIMEOUT, stdin=subprocess.DEVNULL)
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertNotIn(b"display", done.stderr.lower())


class InterfaceFileAndPictures(display.DisplayCase):
    backend = "x11"
    wm = False

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="vur-damaged-ui-")

    def tearDown(self):
        self.tmp.cleanup()

    def run_screen(self, b):
        """Runs the launcher until it exits or paints its first frame: "exited" (after
        checking its status) or "shown" (it is then ended)."""
        env = dict(self.x.env)
        env["XDG_CONFIG_HOME"] = b.config_home
        env["VUR_REPORT_ORIGIN"] = "1"
        proc = subprocess.Popen([b.vur], env=env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        outcome = []
        reader = threading.Thread(target=self._first_paint, args=(proc, outcome), daemon=True)
        reader.start()
        reader.join(TIMEOUT)
        try:
            if not outcome:
                self.fail("neither a frame nor an exit within %d s" % TIMEOUT)
            if outcome[0] == "shown":
                self.assertIsNone(proc.poll(), "the launcher ended right after its frame")
                return "shown"
            status = proc.wait(TIMEOUT)
            self.stderr = proc.stderr.read()
            self.assertEqual(status, 0, self.stderr)
            return "exited"
        finally:
            if proc.poll() is None:
                proc.terminate()
            proc.wait(TIMEOUT)
            proc.stdout.close()
            proc.stderr.close()

    @staticmethod
    def _first_paint(proc, outcome):
        for line in proc.stdout:
            if line.startswith("vur: paint"):
                outcome.append("shown")
                return
        outcome.append("exited")

    def interface_file(self):
        ui = os.path.join(os.environ["VUR_SOURCE_DIR"], "resources", "VUR.ui")
        with open(ui, "rb") as f:
            return f.read()

    def bundle_with_ui(self, name, content):
        b = bundle.make_bundle(os.path.join(self.tmp.name, name))
        path = os.path.join(b.resources, "VUR.ui")
        os.remove(path)
        if content == "folder":
            os.mkdir(path)
        elif content == "fifo":
            os.mkfifo(path, 0o600)
        elif content is not None:
            with open(path, "wb") as f:
                f.write(content)
        return b

    def test_interface_file_unusable_shows_nothing(self):
        good = self.interface_file()
        # (what, the file's content, what the one stderr line says after the file's path)
        cases = [
            ("missing", None, "cannot be opened"),
            ("not XML", b"\x00\xff this is not an interface file", "line 1"),
            ("empty", b"", "empty"),
            ("a folder", "folder", "is not a regular file"),
            ("no window named VUR", good.replace(b'id="VUR"', b'id="Other"'),
             'no window named "VUR"'),
            # Reading a FIFO blocked before any window; nesting this deep overflowed the
            # stack. Neither reaches the toolkit's builder now.
            ("a FIFO", "fifo", "is not a regular file"),
            ("the content view inside 20,000 nested boxes", nested_boxes(good, 20000),
             "is too large"),
            ("the content view inside 200 nested boxes", nested_boxes(good, 200),
             "elements nest deeper than 64 levels"),
        ]
        for n, (what, content, why) in enumerate(cases):
            with self.subTest(what):
                b = self.bundle_with_ui("u%d" % n, content)
                self.assertEqual(self.run_screen(b), "exited")
                line = "vur: the start screen was not shown: %s: " % os.path.join(
                    b.resources, "VUR.ui")
                said = [l for l in self.stderr.splitlines() if l.startswith("vur: ")]
                self.assertEqual(len(said), 1, self.stderr)
                self.assertTrue(said[0].startswith(line), said[0])
                self.assertIn(why, said[0])

    def test_interface_file_cut_short(self):
        good = self.interface_file()
        outcomes = {}
        for tenth in range(1, 10):
            cut = len(good) * tenth // 10
            with self.subTest(cut=cut):
                outcomes[cut] = self.run_screen(self.bundle_with_ui("c%d" % tenth, good[:cut]))
        print("interface file cut at: " + ", ".join("%d %s" % kv for kv in outcomes.items()))

    def test_picture_that_does_not_decode_leaves_the_screen_without_it(self):
        # (which picture is broken, a content point, what it must show there)
        band_point = (100, 440)  # band (100, 140): no piece is composed over it
        cases = [
            ("upper", band_point, bundle.LOWER_PIXEL(100, 140)),
            ("lower", (10, 10), bundle.UPPER_PIXEL(10, 10)),
            ("both", None, None),
        ]
        for n, (broken, point, expected) in enumerate(cases):
            with self.subTest(broken):
                manifest = {w: NOT_A_PICTURE for w in ("upper", "lower") if broken in (w, "both")}
                b = bundle.make_bundle(os.path.join(self.tmp.name, "p%d" % n), manifest=manifest)
                with screenrun.ScreenRun(self.x, b) as s:
                    frame, _, _ = s.wait_first_frame()
                    self.assertIsNone(s.proc.poll())
                    if point:
                        self.assertEqual(s.render(frame).at(*point), expected)

    def test_picture_beyond_the_size_bound_counts_as_one_that_does_not_decode(self):
        # 4097 x 300 in one colour: decoded and drawn until pictures had a size bound.
        b = bundle.make_bundle(os.path.join(self.tmp.name, "big"))
        container_with_upper(b, solid_png(4097, 300, (0x12, 0x34, 0x56)))
        with screenrun.ScreenRun(self.x, b) as s:
            frame, _, _ = s.wait_first_frame()
            self.assertIsNone(s.proc.poll())
            render = s.render(frame)
            self.assertNotEqual(render.at(10, 10), (0x12, 0x34, 0x56))
            self.assertEqual(render.at(100, 440), bundle.LOWER_PIXEL(100, 140))

    def test_a_huge_picture_in_a_few_bytes_costs_nothing(self):
        # 32000 x 32000 claimed by a few hundred bytes: once 14.5 s and 6.9 GB to the
        # first frame. Now its size is read first and it is not decoded at all.
        header = solid_png(8, 8, (0x12, 0x34, 0x56))
        claim = struct.pack(">II", 32000, 32000)
        ihdr = b"IHDR" + claim + header[24:29]
        huge = (header[:12] + ihdr + struct.pack(">I", zlib.crc32(ihdr) & 0xFFFFFFFF) +
                header[33:])
        b = bundle.make_bundle(os.path.join(self.tmp.name, "huge"))
        container_with_upper(b, huge)
        started = time.monotonic()
        with screenrun.ScreenRun(self.x, b) as s:
            frame, _, _ = s.wait_first_frame()
            self.assertLess(time.monotonic() - started, 10)
            self.assertIsNone(s.proc.poll())
            self.assertEqual(s.render(frame).at(100, 440), bundle.LOWER_PIXEL(100, 140))


if __name__ == "__main__":
    unittest.main()
