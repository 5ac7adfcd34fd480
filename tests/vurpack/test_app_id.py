# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""A bundle made with an application id: its .desktop entry and AppStream metainfo pass
desktop-file-validate and appstreamcli validate, the icon comes in the hicolor sizes the
picture allows, scaled and centred; ids that are not reverse-DNS are refused and leave
nothing. The launcher of such a bundle gives every window of its own (the client leader
too) the product's WM_CLASS on X11, and takes the id as its Wayland app id."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "screens"))

from harness import display, png, xserver  # noqa: E402

import screenrun  # noqa: E402

BIN = os.environ["VUR_BIN_DIR"]
KEY = "208116053071149"
APP_ID = "com.example.LanternMoth"
RED, BLUE = (200, 30, 30), (30, 30, 200)


def vurpack(*args):
    return subprocess.run([os.path.join(BIN, "vurpack"), *args], capture_output=True, text=True,
                          timeout=120)


def rgba(path, x, y):
    """One pixel of a PNG file, read with ImageMagick."""
    done = subprocess.run(["convert", path, "-crop", "1x1+%d+%d" % (x, y), "-depth", "8",
                           "rgba:-"], capture_output=True, timeout=60, check=True)
    return tuple(done.stdout)


def make_product(folder, width, height):
    """A product named Lantern Moth and a width x height icon: red left half, blue right."""
    product = os.path.join(folder, "product")
    done = vurpack("init", product)
    assert done.returncode == 0, done.stderr
    manifest = os.path.join(product, "manifest.ini")
    with open(manifest) as f:
        text = f.read().replace("name=My Game\n", "name=Lantern Moth\n", 1)
    with open(manifest, "w") as f:
        f.write(text)
    icon = png.write_png(os.path.join(folder, "icon-%dx%d.png" % (width, height)), width, height,
                         lambda x, y: RED if x < width // 2 else BLUE)
    return manifest, os.path.join(product, "game"), icon


class BundleFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp(prefix="vurpack-app-id-")
        cls.manifest, cls.game, cls.icon = make_product(cls.dir, 300, 200)
        cls.bundle = os.path.join(cls.dir, "LanternMoth")
        cls.made = vurpack("bundle", cls.manifest, KEY, "--game", cls.game, "--out", cls.bundle,
                           "--icon", cls.icon, "--app-id", APP_ID)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir)

    def setUp(self):
        self.assertEqual(self.made.returncode, 0, self.made.stderr)

    def test_entry_and_metainfo_validate(self):
        entry = os.path.join(self.bundle, APP_ID + ".desktop")
        checked = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        self.assertEqual((checked.returncode, checked.stdout), (0, ""))
        with open(entry) as f:
            text = f.read()
        self.assertIn("Icon=%s\n" % APP_ID, text)
        self.assertIn("StartupWMClass=LanternMoth\n", text)
        metainfo = os.path.join(self.bundle, APP_ID + ".metainfo.xml")
        checked = subprocess.run(["appstreamcli", "validate", "--no-net", metainfo],
                                 capture_output=True, text=True)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        with open(metainfo) as f:
            text = f.read()
        for part in ("<id>%s</id>" % APP_ID, "<name>Lantern Moth</name>",
                     '<launchable type="desktop-id">%s.desktop</launchable>' % APP_ID):
            self.assertIn(part, text)
        with open(os.path.join(self.bundle, "Contents", "Resources", "vur_mac", "app-id")) as f:
            self.assertEqual(f.read(), APP_ID + "\n")
        self.assertEqual(vurpack("check", self.bundle, "--strict").returncode, 0)

    def test_check_warns_of_an_id_file_the_launcher_passes_over(self):
        damaged = os.path.join(self.dir, "DamagedId")
        shutil.copytree(self.bundle, damaged, symlinks=True)
        id_file = os.path.join(damaged, "Contents", "Resources", "vur_mac", "app-id")
        for content, why in (("lantern-moth\n", 'holds "-"'), ("x" * 2000, "is too large")):
            with self.subTest(why=why):
                with open(id_file, "w") as f:
                    f.write(content)
                done = vurpack("check", damaged, "--strict")
                self.assertEqual(done.returncode, 1)
                warnings = [l for l in done.stderr.splitlines() if l.startswith("warning:")]
                self.assertEqual(len(warnings), 1, done.stderr)
                self.assertTrue(warnings[0].startswith("warning: %s: " % id_file), warnings[0])
                self.assertIn(why, warnings[0])
                self.assertIn("the windows carry the id made from the product name", warnings[0])

    def test_icons_in_each_size_scaled_and_centred(self):
        hicolor = os.path.join(self.bundle, "Contents", "Resources", "icons", "hicolor")
        self.assertEqual(sorted(os.listdir(hicolor)),
                         sorted(["48x48", "64x64", "128x128", "256x256"]))
        for size in (48, 64, 128, 256):
            path = os.path.join(hicolor, "%dx%d" % (size, size), "apps", APP_ID + ".png")
            with self.subTest(size=size):
                size_text = subprocess.run(["identify", "-format", "%w %h", path],
                                           capture_output=True, text=True).stdout
                self.assertEqual(size_text, "%d %d" % (size, size))
                # 300 x 200 on a 300 square: a transparent band above and below.
                self.assertEqual(rgba(path, size // 2, 1)[3], 0)
                self.assertEqual(rgba(path, size // 2, size - 2)[3], 0)
                self.assertEqual(rgba(path, size // 4, size // 2), RED + (255,))
                self.assertEqual(rgba(path, 3 * size // 4, size // 2), BLUE + (255,))

    def test_small_pictures_are_never_scaled_up(self):
        for side, sizes in ((100, ["48x48", "64x64"]), (40, [])):
            with self.subTest(side=side):
                _, _, icon = make_product(os.path.join(self.dir, "small-%d" % side), side, side)
                out = os.path.join(self.dir, "Small%d" % side)
                done = vurpack("bundle", self.manifest, KEY, "--game", self.game, "--out", out,
                               "--icon", icon, "--app-id", APP_ID)
                self.assertEqual(done.returncode, 0, done.stderr)
                hicolor = os.path.join(out, "Contents", "Resources", "icons", "hicolor")
                made = sorted(os.listdir(hicolor)) if os.path.isdir(hicolor) else []
                self.assertEqual(made, sorted(sizes))
                with open(os.path.join(out, APP_ID + ".desktop")) as f:
                    entry = f.read()
                # Without a theme icon the entry keeps pointing at the picture itself.
                expected = APP_ID if sizes else os.path.join(out, "Contents", "Resources",
                                                             "vur_mac", "icon.png")
                self.assertIn("Icon=%s\n" % expected, entry)

    def test_ids_that_are_not_reverse_dns_are_refused(self):
        cases = [("lantern-moth", "holds \"-\""), ("LanternMoth", "not reverse-DNS"),
                 ("com..Moth", "empty element"), ("com.example.", "empty element"),
                 ("com.1moth", "starts with a digit"), ("com.example.Lantern Moth", "holds \" \""),
                 ("com." + "a" * 260, "longer than 255"), ("", "empty")]
        for app_id, why in cases:
            with self.subTest(app_id=app_id):
                out = os.path.join(self.dir, "Refused")
                done = vurpack("bundle", self.manifest, KEY, "--game", self.game, "--out", out,
                               "--app-id", app_id)
                self.assertEqual(done.returncode, 1)
                self.assertIn("--app-id %s: " % app_id, done.stderr)
                self.assertIn(why, done.stderr)
                self.assertFalse(os.path.exists(out))
                self.assertEqual([n for n in os.listdir(self.dir) if n.startswith("Refused")], [])


class MadeBundle:
    def __init__(self, path):
        self.path = path
        self.vur = os.path.join(path, "Contents", "MacOS", "vur")
        self.config_home = os.path.join(os.path.dirname(path), "_config")


class LauncherIdentity(display.DisplayCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.dir = tempfile.mkdtemp(prefix="vur-app-id-")
        cls.addClassCleanup(shutil.rmtree, cls.dir, True)
        manifest, game, icon = make_product(cls.dir, 64, 64)
        cls.bundles = {}
        for name, extra in (("with-id", ["--app-id", APP_ID]), ("without-id", [])):
            out = os.path.join(cls.dir, name, "LanternMoth")
            os.makedirs(os.path.dirname(out))
            done = vurpack("bundle", manifest, KEY, "--game", game, "--out", out, "--icon", icon,
                           *extra)
            assert done.returncode == 0, done.stderr
            cls.bundles[name] = MadeBundle(out)
        # An id file that holds no valid id is passed over for the one the name makes.
        damaged = os.path.join(cls.dir, "damaged-id", "LanternMoth")
        shutil.copytree(cls.bundles["with-id"].path, damaged, symlinks=True)
        with open(os.path.join(damaged, "Contents", "Resources", "vur_mac", "app-id"), "w") as f:
            f.write("not an id\n")
        cls.bundles["damaged-id"] = MadeBundle(damaged)

    def x11_classes(self, s):
        """WM_CLASS of the launcher's window, of its client leader, and of every window that
        names the launcher's pid."""
        def prop(window, name):
            return self.x.run(["xprop", "-id", str(window), name], capture_output=True,
                              text=True).stdout.strip()
        windows = {s.window}
        leader = prop(s.window, "WM_CLIENT_LEADER")
        self.assertIn("window id # ", leader)
        windows.add(int(leader.split("# ")[1], 16))
        found = self.x.run(["xdotool", "search", "--pid", str(s.proc.pid)], capture_output=True,
                           text=True).stdout.split()
        windows.update(int(w) for w in found)
        return {w: prop(w, "WM_CLASS") for w in windows}

    def wayland_app_ids(self, s):
        tree = json.loads(self.x.swaymsg("-t", "get_tree", "-r"))
        ids = []

        def walk(node):
            if node.get("pid") == s.proc.pid:
                ids.append(node.get("app_id"))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(tree)
        return ids

    def test_every_window_carries_the_product_identity(self):
        cases = [("with-id", APP_ID), ("without-id", "lantern-moth"),
                 ("damaged-id", "lantern-moth")]
        for name, instance in cases:
            with self.subTest(bundle=name), screenrun.ScreenRun(self.x, self.bundles[name]) as s:
                s.wait_first_frame()
                if display.is_wayland():
                    self.assertEqual(self.wayland_app_ids(s), [instance])
                else:
                    expected = 'WM_CLASS(STRING) = "%s", "LanternMoth"' % instance
                    classes = self.x11_classes(s)
                    self.assertGreaterEqual(len(classes), 2)
                    self.assertEqual(set(classes.values()), {expected}, classes)
                s.close_box()
                self.assertEqual(s.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
