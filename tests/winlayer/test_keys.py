# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Key messages from real input: both key tables, the WM_CHAR character, modifier
sequences through the five-flag walk, a key reaching a focused edit field, auto-repeat.
The main window's cases run on the display backend the environment names
(harness/display.py); the edit-field cases are X11's."""
import unittest

from harness import display, gui

UI = gui.source_path("resources", "VUR.ui")

# (key as xdotool names it, virtual-key code, character)
KEYS = [
    ("a", 65, 97), ("z", 90, 122), ("1", 49, 49), ("0", 48, 48), ("space", 32, 32),
    ("Return", 13, 13), ("Tab", 9, 9), ("Escape", 27, 27), ("BackSpace", 8, 8),
    ("Delete", 46, 127), ("Left", 37, 28), ("Up", 38, 30), ("Right", 39, 29), ("Down", 40, 31),
    ("Home", 36, 1), ("End", 35, 4), ("Prior", 33, 11), ("Next", 34, 12),
    ("F1", 112, 16), ("F5", 116, 16), ("F12", 123, 16),
    ("KP_Insert", 96, 48), ("KP_End", 97, 49), ("KP_Prior", 105, 57), ("KP_Add", 107, 43),
    ("KP_Subtract", 109, 45), ("KP_Divide", 111, 47), ("KP_Enter", 13, 3), ("KP_Multiply", 0, 42),
    ("minus", 45, 45), ("equal", 61, 61), ("semicolon", 186, 59), ("comma", 188, 44),
    ("period", 190, 46), ("slash", 191, 47), ("grave", 192, 96), ("bracketleft", 219, 91),
    ("backslash", 220, 92), ("bracketright", 221, 93), ("apostrophe", 222, 39),
    ("Insert", 0, 5),
]

# (name, xdotool actions, expected (message, code) in order)
MODIFIER_SEQUENCES = [
    ("command alone", ["key", "super"], [("WM_KEYDOWN", 18), ("WM_KEYUP", 18)]),
    ("option held, command pressed, option released while command held",
     ["keydown", "alt", "keydown", "super", "keyup", "alt", "keyup", "super"],
     [("WM_KEYDOWN", 18), ("WM_KEYDOWN", 18), ("WM_KEYUP", 18), ("WM_KEYUP", 18)]),
    ("shift then control",
     ["keydown", "shift", "keydown", "ctrl", "keyup", "shift", "keyup", "ctrl"],
     [("WM_KEYDOWN", 16), ("WM_KEYDOWN", 17), ("WM_KEYUP", 16), ("WM_KEYUP", 17)]),
    ("both shift keys: up only when the second goes",
     ["keydown", "Shift_L", "keydown", "Shift_R", "keyup", "Shift_L", "keyup", "Shift_R"],
     [("WM_KEYDOWN", 16), ("WM_KEYUP", 16)]),
    ("right control and right alt",
     ["keydown", "Control_R", "keydown", "Alt_R", "keyup", "Alt_R", "keyup", "Control_R"],
     [("WM_KEYDOWN", 17), ("WM_KEYDOWN", 18), ("WM_KEYUP", 18), ("WM_KEYUP", 17)]),
    ("caps lock on, then off", ["key", "Caps_Lock", "key", "Caps_Lock"],
     [("WM_KEYDOWN", 20), ("WM_KEYUP", 20)]),
    ("shifted letter", ["keydown", "shift", "key", "a", "keyup", "shift"],
     [("WM_KEYDOWN", 16), ("WM_KEYDOWN", 65), ("WM_CHAR", 65), ("WM_KEYUP", 65), ("WM_KEYUP", 16)]),
    ("control letter", ["keydown", "ctrl", "key", "b", "keyup", "ctrl"],
     [("WM_KEYDOWN", 17), ("WM_KEYDOWN", 66), ("WM_CHAR", 2), ("WM_KEYUP", 66), ("WM_KEYUP", 17)]),
]


def keys_only(messages):
    return [m for m in messages if m[0] in ("WM_KEYDOWN", "WM_KEYUP", "WM_CHAR")]


class MainWindowKeysTest(display.DisplayCase):
    ui = UI
    window = "VUR"

    def setUp(self):
        self.p.sync()

    def press(self, *args):
        self.x.keys(*args)
        return keys_only(self.p.sync())

    def test_keys_through_both_tables(self):
        for key, vk, char in KEYS:
            with self.subTest(key):
                self.assertEqual(self.press("key", key), [
                    ("WM_KEYDOWN", str(vk), "0", "null"),
                    ("WM_CHAR", str(char), "0", "null"),
                    ("WM_KEYUP", str(vk), "0", "null"),
                ])

    def test_modifier_sequences(self):
        for name, actions, expected in MODIFIER_SEQUENCES:
            with self.subTest(name):
                got = self.press(*actions)
                self.assertEqual([(m[0], int(m[1])) for m in got], expected)
                self.assertTrue(all(m[2] == "0" and m[3] == "null" for m in got), got)


class EditFieldKeysTest(display.DisplayCase):
    ui = UI
    window = "TellAFriend"
    probe_options = ("--focus", "1111:4")

    def test_letter_gives_keydown_char_and_reaches_the_field(self):
        self.p.command("focus 1111:4", "FOCUSED")
        self.p.sync()
        gui.xdotool(self.x, "key", "a")
        lines = self.p.take_until("TEXT 1111:4 a")
        self.assertEqual(keys_only(gui.messages(lines)),
                         [("WM_KEYDOWN", "65", "0", "null"), ("WM_CHAR", "97", "0", "null")])
        self.assertEqual(keys_only(self.p.sync()), [("WM_KEYUP", "65", "0", "null")])

    def test_held_key_gives_one_keydown(self):
        self.p.command("focus 3333:15", "FOCUSED")
        self.p.sync()
        gui.xdotool(self.x, "keydown", "b")
        # The server repeats the key into the field; the procedure hears it once.
        lines = self.p.take_until("TEXT 3333:15 bbbb")
        gui.xdotool(self.x, "keyup", "b")
        lines += [l for l in self.p.command("sync", "SYNC")[0]]
        self.assertEqual(keys_only(gui.messages(lines)), [
            ("WM_KEYDOWN", "66", "0", "null"), ("WM_CHAR", "98", "0", "null"),
            ("WM_KEYUP", "66", "0", "null")])


if __name__ == "__main__":
    unittest.main()
