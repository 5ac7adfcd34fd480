# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""vurpack preview's likenesses of what the toolkit draws live, held to the live windows
as a screen reader sees them (AT-SPI on a private D-Bus session): each message box shows
the same icon, caption, text and buttons in the same order; the tell-a-friend dialog the
same title, fields (named by their labels, at the same places) and buttons; the start
screen the same window title. Not pixel for pixel: the live ones are the toolkit's. The
PNGs are checked for what they are drawn from: the icon's red before the texts."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import atspi, bundle, display  # noqa: E402

import screenrun  # noqa: E402
from test_screen_access import buttons, nodes  # noqa: E402
from test_screen_keys import wait_box  # noqa: E402
from test_screen_paint import skins  # noqa: E402

NAME = "Likeness Product with a name too long for a dialog's title bar"
STRINGS = dict(bundle.DEFAULT_STRINGS, tellafabg="Tell a friend about %%s")


def alert_parts(alert):
    """(role, name) of what an alert shows, in order: icon, labels, buttons."""
    return [(n["role"], n["name"]) for n in nodes(alert)
            if n["role"] in ("icon", "label", "push button")]


def preview_parts(box):
    return ([("icon", None), ("label", box["caption"]), ("label", box["text"])] +
            [("push button", name) for name in box["buttons"]])


def red_pixels(path, left, top, width, height):
    w, h, rgb = screenrun.read_png_rgb(path)
    count = 0
    for y in range(top, min(h, top + height)):
        for x in range(left, min(w, left + width)):
            r, g, b = rgb[(y * w + x) * 3:(y * w + x) * 3 + 3]
            count += r > 150 and g < 90 and b < 90
    return count


class PreviewLikeness(display.DisplayCase):
    backend = "x11"

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.work = self.tmp.name
        self.session = atspi.Session(self.x)
        self.session.start()  # skips when there is no accessibility bus
        self.addCleanup(self.session.stop)
        spec = {"name": NAME, "strings": STRINGS}
        spec.update(skins(self.work))
        self.b = bundle.make_bundle(os.path.join(self.work, "b"), manifest=spec)
        self.b.add_script_game()
        out = os.path.join(self.work, "preview")
        done = subprocess.run([os.path.join(os.environ["VUR_BIN_DIR"], "vurpack"), "preview",
                               self.b.path, "--out", out], capture_output=True, text=True,
                              timeout=120)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.out = out
        with open(os.path.join(out, "preview.json"), encoding="utf-8") as f:
            self.preview = json.load(f)
        self.boxes = {box["file"]: box for box in self.preview["boxes"]}

    def tearDown(self):
        self.tmp.cleanup()

    def live_box(self, s, over, file):
        """The box now open over window over, held to the preview's box file."""
        box = wait_box(s, over)
        alerts = nodes(self.session.tree(s.proc.pid), "alert")
        self.assertEqual(len(alerts), 1, alerts)
        got = alert_parts(alerts[0])
        self.assertEqual(got[0][0], "icon", got)
        preview = self.boxes[file]
        self.assertEqual(got[1:], preview_parts(preview)[1:])
        self.assertEqual(alerts[0]["name"], preview["caption"])
        # The PNG draws the icon first, at the leading edge, before the texts.
        self.assertGreater(red_pixels(os.path.join(self.out, file), 0, 0, 70, 70), 300, file)
        self.assertEqual(red_pixels(os.path.join(self.out, file), 80, 0, 400, 200), 0, file)
        s.dismiss(box)

    def test_boxes_dialog_and_title_are_those_the_launcher_shows(self):
        s = screenrun.ScreenRun(self.x, self.b, env=self.session.env)
        s.env.pop("NO_AT_BRIDGE", None)
        s.start()
        self.addCleanup(s.stop)
        s.wait_first_frame()
        pid = s.proc.pid
        frames = [n for n in self.session.tree(pid)["children"] if n["role"] == "frame"]
        self.assertEqual([f["name"] for f in frames], [self.preview["window_title"]["title"]])
        self.assertEqual(self.preview["window_title"]["title"], NAME)

        # Sign-up with an address that is not one, then "already subscribed".
        s.type_text("x")
        self.assertEqual(self.session.press(pid, "Subscribe"), "ok")
        self.live_box(s, None, "box-signup-bad-address.png")
        self.assertEqual(self.session.press(pid, "clifyhalsub text"), "ok")
        self.live_box(s, None, "box-joined.png")
        s.wait_paint(state="s-")

        # The dialog: its title, its fields in the keyboard's order and places, its buttons.
        self.assertEqual(self.session.press(pid, "Tell a friend"), "ok")
        dialog = s.wait_other_window()
        tree = self.session.tree(pid)
        wanted = self.preview["dialog"]
        dialogs = [n for n in tree["children"] if n["name"] == wanted["title"]]
        self.assertEqual(len(dialogs), 1, [n["name"] for n in tree["children"]])
        self.assertEqual(wanted["title"], "Tell a friend about " + NAME)
        fields = nodes(dialogs[0], "text")
        self.assertEqual([f["name"] for f in fields], [f["label"] for f in wanted["fields"]])
        dx, dy = s.client_origin(dialog)
        self.assertEqual([[f["extents"][0] - dx, f["extents"][1] - dy, f["extents"][2],
                           f["extents"][3]] for f in fields],
                         [f["bounds"] for f in wanted["fields"]])
        self.assertEqual([b["name"] for b in nodes(dialogs[0], "push button")],
                         wanted["buttons"])
        self.assertTrue(set(wanted["buttons"]) <= set(buttons(tree)))

        # Two boxes the dialog opens: its details, and a send with nothing typed.
        self.assertEqual(self.session.press(pid, wanted["buttons"][1]), "ok")
        self.live_box(s, dialog, "box-tell-details.png")
        self.assertEqual(self.session.press(pid, wanted["buttons"][0]), "ok")
        self.live_box(s, dialog, "box-tell-your-name.png")
        self.assertEqual(self.session.press(pid, wanted["buttons"][2]), "ok")
        s.wait_window_gone(dialog)
        s.x.key("ctrl+w")
        self.assertEqual(s.wait_exit(), 0)

    def test_the_boxes_are_those_the_product_can_show(self):
        # This product has sign-up and tell-a-friend URLs: no box for their absence.
        files = [box["file"] for box in self.preview["boxes"]]
        self.assertNotIn("box-signup-unavailable.png", files)
        self.assertNotIn("box-tell-unavailable.png", files)
        self.assertNotIn("box-tell-not-available.png", files)
        self.assertEqual(len(files), 10, files)
        for box in self.preview["boxes"]:
            self.assertTrue(os.path.exists(os.path.join(self.out, box["file"])), box["file"])
            self.assertEqual(box["buttons"], ["OK"])
        self.assertTrue(os.path.exists(os.path.join(self.out, "dialog-whole.png")))
        self.assertTrue(os.path.exists(os.path.join(self.out, "window-title.png")))


if __name__ == "__main__":
    unittest.main()
