# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Calls into the layer from inside a running window: SendMessage is synchronous and
delivers custom messages only to windows that list them; InvalidateRect never draws
inside the call and asks for exactly what it is given."""
import unittest

from harness import display, gui

UI = gui.source_path("resources", "VUR.ui")


class MessagesTest(display.DisplayCase):
    ui = UI
    window = "VUR"
    probe_options = ("--custom", "1234", "--custom", "40000", "--custom", "50000")

    def setUp(self):
        self.p.sync()

    def test_send_message_runs_the_procedure_before_returning(self):
        # The probe's procedure answers a custom message with wParam + lParam.
        cases = [
            ("listed", "send 1234 5 6", [("1234", "5", "6", "null")], "SENT 11"),
            ("listed, negative lParam", "send 40000 7 -3", [("40000", "7", "-3", "null")], "SENT 4"),
            ("wParam as unsigned 32 bits", "send 1234 -1 1",
             [("1234", "4294967295", "1", "null")], "SENT 0"),
            ("not listed", "send 1235 5 6", [], "SENT -9874"),
            ("command to the main window", "send WM_COMMAND 5 6", [], "SENT -9874"),
        ]
        for name, command, delivered, answer in cases:
            with self.subTest(name):
                before, line = self.p.command(command, "SENT")
                self.assertEqual(gui.messages(before), delivered)
                self.assertEqual(line, answer)

    def test_procedure_result_is_handed_back(self):
        self.p.command("result 50000 77", "RESULT")
        before, line = self.p.command("send 50000 1 2", "SENT")
        self.assertEqual((gui.messages(before), line), ([("50000", "1", "2", "null")], "SENT 77"))

    def test_invalidate_draws_later_never_inside_the_call(self):
        cases = [
            ("whole view", "invalidate", "PAINTCLIP 0 0 700 450"),
            ("rectangle", "invalidate 10 20 110 70", "PAINTCLIP 10 20 110 70"),
        ]
        for name, command, clip in cases:
            with self.subTest(name):
                before, _ = self.p.command(command, "INVALIDATED")
                self.assertEqual(before, [])
                lines = self.p.take_until("PAINTCLIP")
                self.assertEqual(lines[-2:], ["WM_PAINT cr view win", clip])


if __name__ == "__main__":
    unittest.main()
