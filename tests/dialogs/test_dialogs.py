# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Modal dialogs and message boxes under a private X server, driven by real input.

dialog_probe runs from a temporary bundle: its main window is painted from a decoded
skin with the drawing calls only; commands on its stdin open dialogs ("TellAFriend" from
the bundle's interface file, test windows from probe.ui) and message boxes, and it
prints every message, result and shown alert as a line. xdotool gives the input. Every
wait is for a printed line or a window, with an upper bound.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from harness import display, png
from harness.lines import LineProgram
from harness.xserver import ROUND_TRIP

TIMEOUT = 30
HERE = os.path.dirname(os.path.abspath(__file__))
BIN = os.environ.get("VUR_BIN_DIR", "")
SOURCE = os.environ.get("VUR_SOURCE_DIR", os.path.join(HERE, "..", ".."))


def skin_pixel(x, y):
    # Every pixel of the upper 256 rows differs; the rest repeat with another blue.
    return (x & 0xFF, y & 0xFF, ((x >> 8) << 6) | ((y >> 8) << 4) | 0x05)


class Probe(LineProgram):
    """The probe process; its stdout lines are taken in order."""

    def __init__(self, x, bundle):
        exe = os.path.join(bundle, "Contents", "MacOS", "dialog_probe")
        super().__init__([exe, os.path.join(bundle, "skin.png"), os.path.join(HERE, "probe.ui")],
                         x.env)
        self.x = x

    def take_until(self, prefix, timeout=TIMEOUT):
        return super().take_until(prefix, timeout)

    def stop(self):
        """Ends the probe; returns its exit status and what it wrote to stderr."""
        return super().stop(quit="quit", timeout=TIMEOUT), self.stderr_text()


def messages(lines, who="dlg"):
    """("WM_NAME", wParam, lParam) of the message lines of one receiver."""
    found = []
    for line in lines:
        parts = line.split()
        if len(parts) == 5 and parts[0] == "msg" and parts[1] == who:
            found.append((parts[2], int(parts[3]), int(parts[4])))
    return found


def names(lines, who="dlg"):
    """The message names, without the moves that getting the pointer somewhere gives."""
    return [m[0] for m in messages(lines, who) if m[0] != "WM_MOUSEMOVE"]


def point(lparam):
    return lparam & 0xFFFF, lparam >> 16


class DialogTest(display.DisplayCase):
    backend = "x11"
    tools = ("import",)

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.tmp = tempfile.mkdtemp(prefix="vur-dialogs-")
        macos = os.path.join(cls.tmp, "Contents", "MacOS")
        resources = os.path.join(cls.tmp, "Contents", "Resources")
        os.makedirs(macos)
        os.makedirs(resources)
        shutil.copy(os.path.join(BIN, "dialog_probe"), macos)
        shutil.copy(os.path.join(SOURCE, "resources", "VUR.ui"), resources)
        png.write_png(os.path.join(cls.tmp, "skin.png"), 700, 450, skin_pixel)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def setUp(self):
        self.probe = Probe(self.x, self.tmp)
        self.addCleanup(self.check_clean_exit)
        fields = self.probe.take_until("mapped main")[-1].split()
        self.main = tuple(int(v) for v in fields[2:6])

    def check_clean_exit(self):
        status, stderr = self.probe.stop()
        self.assertEqual(status, 0, stderr)
        # No toolkit criticals or sanitizer reports along the way.
        for marker in ("CRITICAL", "AddressSanitizer", "runtime error", "LeakSanitizer"):
            self.assertNotIn(marker, stderr)

    # --- input --------------------------------------------------------------------

    def xdo(self, *args):
        # A round trip at the end: the server has taken the input.
        command = ["xdotool"] + [str(a) for a in args] + [ROUND_TRIP]
        done = subprocess.run(command, env=self.x.env, capture_output=True, text=True,
                              timeout=TIMEOUT)
        self.assertEqual(done.returncode, 0, "%s: %s%s" % (command, done.stdout, done.stderr))

    def click(self, x, y, button=1, repeat=1):
        # No --sync: it waits for the pointer to leave where it was, up to 15 s when it is
        # there already (two boxes in a row have OK at the same place). One connection's
        # requests are handled in order, so the move still comes before the press.
        self.xdo("mousemove", x, y, "click", "--repeat", repeat, "--delay", 40, button)

    def open_dialog(self, name, mode, source="tests"):
        self.probe.send("dialog %s %s %s" % (source, name, mode))
        lines = self.probe.take_until("mapped dialog")
        fields = lines[-1].split()
        return lines, tuple(int(v) for v in fields[3:7])

    def at(self, dialog, x, y):
        return dialog[0] + x, dialog[1] + y

    def end_with_right_click(self, dialog):
        self.click(*self.at(dialog, 300, 250), button=3)
        return self.probe.take_until("result")

    # --- dialogs ------------------------------------------------------------------

    def test_end_dialog_from_a_press_returns_its_result_after_wm_destroy(self):
        before, dialog = self.open_dialog("TellAFriend", "end0", source="bundle")
        self.assertEqual(names(before), ["WM_INITDIALOG"])
        self.click(*self.at(dialog, 250, 250))
        lines = self.probe.take_until("result")
        self.assertEqual(names(lines), ["WM_LBUTTONDOWN", "WM_DESTROY"])
        self.assertEqual(messages(lines)[0][2], (250 << 16) | 250)
        self.assertEqual(lines[-1], "result 0")

    def test_a_nonzero_command_result_without_end_dialog_gives_no_result(self):
        before, dialog = self.open_dialog("Probe", "cmd1")
        go = [l.split() for l in before if l.startswith("button 0:7 ")][0]
        self.click(int(go[2]), int(go[3]))
        lines = self.probe.take_until("result")
        commands = [m for m in messages(lines) if m[0] == "WM_COMMAND"]
        self.assertEqual(commands, [("WM_COMMAND", 7, 10)])
        self.assertEqual(names(lines)[-1], "WM_DESTROY")
        self.assertEqual(lines[-1], "result -1234")

    def test_a_null_procedure_or_a_missing_window_gives_minus_one_and_shows_nothing(self):
        for command in ("dialog tests Probe null", "dialog tests NoSuchWindow log",
                        "dialog bundle NoSuchWindow log"):
            self.probe.send(command)
            lines = self.probe.take_until("result")
            self.assertEqual(lines, ["result -1"], command)
        # A later dialog still runs, and it is the first thing shown since.
        before, dialog = self.open_dialog("Probe", "log")
        self.assertEqual(names(before), ["WM_INITDIALOG"])
        self.assertEqual(self.end_with_right_click(dialog)[-1], "result 7")

    def test_presses_moves_and_releases_give_exactly_the_dialog_messages(self):
        _, dialog = self.open_dialog("TellAFriend", "log", source="bundle")
        x, y = self.at(dialog, 260, 240)
        self.click(x, y, repeat=2)
        self.xdo("mousemove", "--sync", x + 5, y + 3)
        # A drag and a release give nothing; shift rides on the next move.
        # A press far enough away starts a new series; its drag and release give nothing.
        self.xdo("mousemove", "--sync", x - 60, y - 50)
        self.xdo("mousedown", 1, "mousemove", "--sync", x - 40, y - 40, "mouseup", 1)
        # Shift rides on the next move.
        self.xdo("keydown", "shift", "mousemove", "--sync", x + 7, y + 2, "keyup", "shift")
        lines = self.end_with_right_click(dialog)
        marked = {(240 << 16) | 260 + 5 + (3 << 16), (190 << 16) | 200, (242 << 16) | 267}
        got = [m for m in messages(lines) if m[0] != "WM_MOUSEMOVE" or m[2] in marked]
        self.assertEqual(got, [
            ("WM_LBUTTONDOWN", 1, (240 << 16) | 260),
            ("WM_LBUTTONDBLCLK", 1, (240 << 16) | 260),
            ("WM_LBUTTONDOWN", 1, (240 << 16) | 260),
            ("WM_MOUSEMOVE", 0, (243 << 16) | 265),
            ("WM_MOUSEMOVE", 0, (190 << 16) | 200),
            ("WM_LBUTTONDOWN", 1, (190 << 16) | 200),
            ("WM_MOUSEMOVE", 4, (242 << 16) | 267),
            ("WM_RBUTTONDOWN", 2, (250 << 16) | 300),
            ("WM_DESTROY", 0, 0),
        ])
        allowed = {"WM_LBUTTONDOWN", "WM_LBUTTONDBLCLK", "WM_RBUTTONDOWN", "WM_MOUSEMOVE",
                   "WM_DESTROY"}
        self.assertEqual(set(names(lines)) - allowed, set())
        # Moves during the drag (button held) are not reported.
        drag = [m for m in messages(lines) if m[0] == "WM_MOUSEMOVE" and point(m[2]) == (220, 200)]
        self.assertEqual(drag, [])
        self.assertEqual(lines[-1], "result 7")

    def test_keys_go_to_the_focused_field_and_a_press_focuses_it_first(self):
        _, dialog = self.open_dialog("TellAFriend", "log", source="bundle")
        self.click(*self.at(dialog, 60, 190))  # inside field 16 (top 178)
        lines = self.probe.take_until("focus")
        self.assertEqual(names(lines), ["WM_LBUTTONDOWN"])
        self.assertEqual(lines[-1], "focus 0:16")
        self.xdo("key", "--delay", 20, "a", "b")
        # The window manager's close (openbox: Alt+F4) reaches it as WM_CLOSE; the
        # toolkit does not close it by itself, the procedure decides.
        self.xdo("key", "alt+F4")
        lines = self.end_with_right_click(dialog)
        self.assertEqual(names(lines), ["WM_CLOSE", "WM_RBUTTONDOWN", "WM_DESTROY"])
        self.assertIn("entry 16 ab", lines)

    def test_every_move_after_a_click_in_a_field_reaches_the_dialog(self):
        _, dialog = self.open_dialog("TellAFriend", "log", source="bundle")
        # Into each field and straight out again, by one move each: field 16 (top 178)
        # and field 4 (top 28), out onto bare background and onto another field.
        steps = ((60, 190, 300, 20), (60, 40, 250, 100), (70, 186, 60, 136))
        # From outside the dialog (the main window's corner) into it by one move.
        self.xdo("mousemove", "--sync", self.main[0] + 5, self.main[1] + 5)
        self.xdo("mousemove", "--sync", *self.at(dialog, 150, 250))
        seen = self.probe.take_until("msg dlg WM_MOUSEMOVE 0 %d" % ((250 << 16) | 150))
        for fx, fy, ox, oy in steps:
            self.click(*self.at(dialog, fx, fy))
            self.probe.take_until("focus")
            self.xdo("mousemove", "--sync", *self.at(dialog, ox, oy))
            lines = self.probe.take_until("msg dlg WM_MOUSEMOVE 0 %d" % ((oy << 16) | ox))
            self.assertEqual(names(lines), [], (fx, fy, ox, oy))
            # A second move away is reported too.
            self.xdo("mousemove", "--sync", *self.at(dialog, ox + 3, oy + 1))
            seen += lines + self.probe.take_until(
                "msg dlg WM_MOUSEMOVE 0 %d" % (((oy + 1) << 16) | ox + 3))
        lines = self.end_with_right_click(dialog)
        self.assertEqual(lines[-1], "result 7")
        # Each place is told once, though the toolkit may bring it twice.
        moves = [m[2] for m in messages(seen + lines) if m[0] == "WM_MOUSEMOVE"]
        self.assertEqual(len(moves), len(set(moves)), moves)
        for _, _, ox, oy in steps:
            self.assertIn((oy << 16) | ox, moves)
        self.assertEqual(moves.count((250 << 16) | 150), 1)

    def test_get_dialog_control_tries_the_four_signatures_in_order(self):
        self.probe.send("dialog bundle TellAFriend controls")
        lines = self.probe.take_until("result")
        controls = [l for l in lines if l.startswith("control ")]
        self.assertIn("control 8 2222:8", controls)
        self.assertIn("control 4 1111:4", controls)
        self.assertIn("control 15 3333:15", controls)
        self.assertIn("control 16 0:16", controls)
        self.assertEqual(lines[-1], "result 5")
        self.probe.send("dialog tests Probe controls")
        lines = self.probe.take_until("result")
        controls = [l for l in lines if l.startswith("control ")]
        self.assertIn("control 8 null", controls)  # only ('4444', 8) there
        self.assertIn("control 6 0:6", controls)  # 0 before '2222'
        self.assertIn("control 5 1111:5", controls)  # '1111' before '3333'
        self.assertIn("control 9 3333:9", controls)
        # Ended while being set up: never shown.
        self.assertFalse(any(l.startswith("mapped") for l in lines))

    def main_xid(self):
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^VUR$"],
                               env=self.x.env, capture_output=True, text=True)
            if r.stdout.split():
                return r.stdout.split()[0]
            time.sleep(0.02)
        self.fail("main window not found")

    def test_the_main_window_gets_no_input_while_a_dialog_runs(self):
        left, top, width, height = self.main
        xid = self.main_xid()
        _, dialog = self.open_dialog("TellAFriend", "log", source="bundle")
        # Centred on the main window (the dialog's own title bar shifts it a little).
        self.assertLessEqual(abs((dialog[0] + dialog[2] // 2) - (left + width // 2)), 2)
        self.assertLessEqual(abs((dialog[1] + dialog[3] // 2) - (top + height // 2)), 40)
        self.click(left + 20, top + 20)
        self.xdo("mousemove", "--sync", left + 30, top + 25)
        self.xdo("windowfocus", xid, "key", "a")
        lines = self.end_with_right_click(dialog)
        self.assertEqual(messages(lines, "main"), [])
        self.assertEqual(names(lines), ["WM_RBUTTONDOWN", "WM_DESTROY"])
        # Afterwards the main window takes input again.
        self.click(left + 20, top + 20)
        lines = self.probe.take_until("msg main WM_LBUTTONDOWN")
        self.assertEqual(messages(lines, "main")[-1], ("WM_LBUTTONDOWN", 1, (20 << 16) | 20))
        self.xdo("windowfocus", "--sync", xid, "key", "a")
        lines = self.probe.take_until("msg main WM_KEYDOWN")
        self.assertEqual(messages(lines, "main")[-1], ("WM_KEYDOWN", 65, 0))

    def test_a_command_sent_to_the_dialog_arrives_as_wm_command_without_its_attributes(self):
        _, dialog = self.open_dialog("TellAFriend", "send", source="bundle")
        self.click(*self.at(dialog, 250, 250))
        lines = self.probe.take_until("sent")
        lines += self.probe.take_until("sent")
        self.assertEqual(messages(lines)[-1], ("WM_COMMAND", 42, 0))
        # Handled whatever the procedure says; a custom message the dialog does not list
        # reaches nobody.
        self.assertEqual([l for l in lines if l.startswith("sent")], ["sent 0", "sent -9874"])
        self.assertEqual(self.end_with_right_click(dialog)[-1], "result 7")

    # --- the main window's painting -------------------------------------------------

    def screen_pixel(self, shot, x, y):
        width, _, data = shot
        i = (y * width + x) * 3
        return tuple(data[i:i + 3])

    def wait_for_screen(self, check, what):
        deadline = time.monotonic() + TIMEOUT
        while True:
            shot = self.x.screenshot_rgb()
            failures = check(shot)
            if not failures:
                return shot
            if time.monotonic() > deadline:
                self.fail("%s: %s" % (what, failures[:5]))

    def test_the_main_window_is_painted_from_the_decoded_skin(self):
        left, top, _, _ = self.main

        def expect(points):
            def check(shot):
                return [(p, self.screen_pixel(shot, left + p[0], top + p[1]), want)
                        for p, want in points
                        if self.screen_pixel(shot, left + p[0], top + p[1]) != want]
            return check

        copied = [((x, y), skin_pixel(x, y)) for x, y in
                  ((0, 0), (699, 0), (0, 449), (699, 449), (123, 234), (600, 379), (640, 381),
                   (605, 400))]
        normal = [((605, 385), skin_pixel(5, 405)), ((605, 399), skin_pixel(5, 419)),
                  ((640, 390), skin_pixel(40, 407)), ((669, 402), skin_pixel(69, 419))]
        shot = self.wait_for_screen(expect(copied + normal), "skin and button, normal look")
        # The shadowed label: light yellow with a dark left edge, centred on x 350.
        text = [(x, y) for y in range(30, 66) for x in range(290, 411)
                if self.screen_pixel(shot, left + x, top + y) != skin_pixel(x, y)]
        self.assertTrue(text, "no label drawn")
        yellow = [p for p in text if self.screen_pixel(shot, left + p[0], top + p[1]) == (255, 255, 175)]
        dark = [p for p in text if max(self.screen_pixel(shot, left + p[0], top + p[1])) < 40]
        self.assertTrue(yellow and dark)
        xs = [p[0] for p in text]
        self.assertLessEqual(abs((min(xs) + max(xs)) / 2 - 350), 2)
        self.probe.send("hover")
        hi = [((605, 385), skin_pixel(5, 425)), ((640, 390), skin_pixel(40, 427))]
        self.wait_for_screen(expect(copied + hi), "button, highlighted look")

    # --- message boxes ------------------------------------------------------------

    def read_alert(self):
        lines = self.probe.take_until("alert-end")
        shown = [l for l in lines if l.startswith("alert-shown")]
        labels = [l.split(" ", 2)[1:] for l in lines if l.startswith("alert-label")]
        buttons = {}
        default = None
        for l in lines:
            if l.startswith("alert-button"):
                parts = l.split()
                buttons[parts[1]] = (int(parts[2]), int(parts[3]))
                if len(parts) > 4:
                    default = parts[1]
        return shown[-1], labels, buttons, default, lines

    def test_yes_no_box_shows_yes_and_no_and_gives_one_and_two(self):
        for press, expected in (("Yes", 1), ("No", 2)):
            self.probe.send("box 20")
            shown, labels, buttons, default, _ = self.read_alert()
            self.assertEqual(shown, "alert-shown error modal")
            self.assertEqual(labels, [["bold", "Notice"], ["plain", "Something happened."]])
            self.assertEqual(sorted(buttons), ["No", "Yes"])
            self.assertEqual(default, "Yes")
            self.click(*buttons[press])
            self.assertEqual(self.probe.take_until("box")[-1], "box %d" % expected)

    def test_plain_box_shows_ok_and_gives_one(self):
        for style in (16, 0):
            self.probe.send("box %d" % style)
            shown, labels, buttons, default, _ = self.read_alert()
            self.assertEqual(shown, "alert-shown error modal")
            self.assertEqual(labels[0], ["bold", "Notice"])
            self.assertEqual(list(buttons), ["OK"])
            self.click(*buttons["OK"])
            self.assertEqual(self.probe.take_until("box")[-1], "box 1")
        # Return takes the default button.
        self.probe.send("box 20")
        self.read_alert()
        self.xdo("key", "Return")
        self.assertEqual(self.probe.take_until("box")[-1], "box 1")

    def test_a_box_with_a_very_long_text_is_cut_to_what_a_box_can_show(self):
        # 30,000 units once made a box far taller than the screen, slow to lay out.
        self.probe.send("box-long 30000")
        _, labels, buttons, _, lines = self.read_alert()
        (bold, caption), (plain, text) = labels
        self.assertEqual((bold, plain), ("bold", "plain"))
        self.assertEqual(caption, "Longword " * 17 + "Longwor\u2026")  # 160 units kept
        self.assertEqual(len(text), 601)
        self.assertTrue(text.startswith("Longword Longword ") and text.endswith("\u2026"))
        width, height = (int(v) for v in
                         [l for l in lines if l.startswith("alert-size")][-1].split()[1:])
        self.assertLess(width, 800)
        self.assertLess(height, 700)
        self.click(*buttons["OK"])
        self.assertEqual(self.probe.take_until("box")[-1], "box 1")

    def window_hints(self, window):
        """The hints the window manager reads and the actions openbox then allows."""
        props = {}

        def read():
            out = subprocess.run(
                ["xprop", "-id", str(window), "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE",
                 "WM_TRANSIENT_FOR", "_NET_WM_ALLOWED_ACTIONS", "_MOTIF_WM_HINTS"],
                env=self.x.env, capture_output=True, text=True, timeout=TIMEOUT).stdout
            props.clear()
            for line in out.splitlines():
                name, _, value = line.partition(" ")
                props[name.split("(")[0]] = value
            return "_NET_WM_ACTION_MOVE" in props.get("_NET_WM_ALLOWED_ACTIONS", "")

        deadline = time.monotonic() + TIMEOUT
        while not read():
            self.assertLess(time.monotonic(), deadline, "openbox never managed %s" % props)
            time.sleep(0.05)
        return props

    def assert_modal_child_of(self, window, parent, closable):
        hints = self.window_hints(window)
        self.assertIn("_NET_WM_WINDOW_TYPE_DIALOG", hints["_NET_WM_WINDOW_TYPE"])
        for state in ("_NET_WM_STATE_MODAL", "_NET_WM_STATE_SKIP_TASKBAR",
                      "_NET_WM_STATE_SKIP_PAGER"):
            self.assertIn(state, hints["_NET_WM_STATE"])
        self.assertEqual(int(hints["WM_TRANSIENT_FOR"].split("#")[-1].strip(), 16), parent)
        # The title bar offers moving, and closing where there is a close box: no
        # minimising, no resizing. (openbox lists minimising anyway, and then minimises
        # the screen with the dialog.)
        flags, functions = (int(v, 16) for v in hints["_MOTIF_WM_HINTS"].strip(" =").split(",")[:2])
        self.assertTrue(flags & 1)
        self.assertEqual(functions, 0x04 | (0x20 if closable else 0))

    def test_dialogs_and_boxes_are_modal_children_of_their_window_off_the_task_bar(self):
        main = self.x.windows_named("VUR")
        self.assertEqual(len(main), 1)
        _, dialog = self.open_dialog("TellAFriend", "box", source="bundle")
        found = self.x.windows_named("TellAFriend")
        self.assertEqual(len(found), 1)
        self.assert_modal_child_of(found[0], main[0], closable=True)
        # A box from the dialog belongs to the dialog.
        self.click(*self.at(dialog, 250, 250))
        _, _, buttons, _, _ = self.read_alert()
        boxes = [w for w in self.x.windows_of(self.probe.proc.pid) if w not in main + found]
        self.assertEqual(len(boxes), 1)
        self.assert_modal_child_of(boxes[0], found[0], closable=False)
        self.click(*buttons["No"])
        self.probe.take_until("state")
        self.click(*self.at(dialog, 250, 250), button=3)
        _, _, buttons, _, _ = self.read_alert()
        self.click(*buttons["OK"])
        self.assertEqual(self.probe.take_until("result")[-1], "result 3")
        # A box of the screen belongs to the screen.
        self.probe.send("box 0")
        _, _, buttons, _, _ = self.read_alert()
        boxes = [w for w in self.x.windows_of(self.probe.proc.pid) if w not in main]
        self.assertEqual(len(boxes), 1)
        self.assert_modal_child_of(boxes[0], main[0], closable=False)
        self.click(*buttons["OK"])
        self.assertEqual(self.probe.take_until("box")[-1], "box 1")

    def test_a_box_shows_the_stop_icon_and_breaks_a_long_word_to_fit_the_screen(self):
        # A 300-letter word once made a box 2,074 pixels wide, its OK button off the
        # screen.
        self.probe.send("box-word 300")
        _, labels, buttons, _, lines = self.read_alert()
        self.assertEqual(labels[1], ["plain", "w" * 300])
        width, _ = (int(v) for v in
                    [l for l in lines if l.startswith("alert-size")][-1].split()[1:])
        self.assertLessEqual(width, 1024)
        self.assertLess(buttons["OK"][0], 1024)
        icon = [l.split() for l in lines if l.startswith("alert-icon")]
        self.assertEqual([i[1] for i in icon], ["dialog-error"])
        left, top, w, h = (int(v) for v in icon[0][2:])
        self.assertEqual((w, h), (48, 48))

        # The theme's icon is on the screen: red where the box's background is grey.
        def red_pixels(shot):
            return [(x, y) for y in range(top, top + h) for x in range(left, left + w)
                    if self.screen_pixel(shot, x, y)[0] > 150
                    and max(self.screen_pixel(shot, x, y)[1:]) < 100]
        self.wait_for_screen(lambda shot: [] if len(red_pixels(shot)) > 200 else ["no icon"],
                             "the stop icon")
        self.click(*buttons["OK"])
        self.assertEqual(self.probe.take_until("box")[-1], "box 1")

    def test_a_box_draws_its_own_stop_icon_where_no_theme_has_one(self):
        # A desktop without any icon theme: XDG_DATA_DIRS names an empty folder.
        empty = tempfile.mkdtemp(prefix="vur-noicons-")
        self.addCleanup(shutil.rmtree, empty, True)
        env = dict(self.x.env, XDG_DATA_DIRS=empty, XDG_DATA_HOME=empty)
        bare = Probe(type("X", (), {"env": env})(), self.tmp)
        self.addCleanup(bare.stop)
        bare.take_until("mapped main")
        bare.send("box 0")
        lines = bare.take_until("alert-end")
        icon = [l.split() for l in lines if l.startswith("alert-icon")]
        self.assertEqual([i[1] for i in icon], ["drawn"])
        left, top, w, h = (int(v) for v in icon[0][2:])
        self.assertEqual((w, h), (48, 48))
        centre = (left + 16, top + 12)  # red, between the border and the bar
        self.wait_for_screen(
            lambda shot: [] if self.screen_pixel(shot, *centre)[0] > 150
            and self.screen_pixel(shot, *centre)[1] < 60 else [self.screen_pixel(shot, *centre)],
            "the drawn stop icon")
        # Dismissed, so that the probe ends when asked instead of being killed.
        ok = [l.split() for l in lines if l.startswith("alert-button OK ")][0]
        self.click(int(ok[2]), int(ok[3]))
        self.assertEqual(bare.take_until("box")[-1], "box 1")

    def test_a_box_from_inside_a_dialog_keeps_the_dialogs_state(self):
        _, dialog = self.open_dialog("TellAFriend", "box", source="bundle")
        self.click(*self.at(dialog, 250, 250))
        _, _, buttons, _, lines = self.read_alert()
        self.assertEqual(names(lines), ["WM_LBUTTONDOWN"])
        # While the box is up, the dialog gets no input either.
        self.click(*self.at(dialog, 260, 20))
        self.click(*buttons["No"])
        lines = self.probe.take_until("state")
        self.assertEqual(lines[-2:], ["box 2", "state -1234"])
        self.assertEqual(messages(lines), [])
        # EndDialog(3), then a box: the result survives it.
        self.click(*self.at(dialog, 250, 250), button=3)
        _, _, buttons, _, lines = self.read_alert()
        self.assertEqual(names(lines), ["WM_RBUTTONDOWN"])
        self.click(*buttons["OK"])
        lines = self.probe.take_until("result")
        self.assertEqual(lines[:2], ["box 1", "state 3"])
        self.assertEqual(names(lines), ["WM_DESTROY"])
        self.assertEqual(lines[-1], "result 3")


if __name__ == "__main__":
    unittest.main(verbosity=2)
