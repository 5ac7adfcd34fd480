// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// What the start screen tells a test harness about itself, only when asked by the
// environment (nothing is printed or written otherwise):
//   VUR_REPORT_ORIGIN=1   lines on stdout:
//       "vur: content origin X Y"        root position of the content, at the first
//                                        frame and whenever it has moved since
//       "vur: edit box X Y W H"          the edit box's bounds in the content, likewise
//       "vur: move X Y FLAGS"            after each pointer move was handled
//       "vur: press FLAGS"               before a press is acted on
//       "vur: paint N FLAGS"             after frame N was drawn
//       "vur: box CAPTION | TEXT"        a message box the screen itself opens
//       "vur: focus NAME"                before a frame whose focused item differs from
//                                        the last frame's (ScreenFocus.h names)
//       "vur: key press NAME"            before a key press on a drawn button acts
//       "vur: char CODE"                 each character a key press typed (WM_CHAR)
//       "vur: real edit box HELD"        the real edit box exists (before it, the screen
//                                        draws its look), HELD keys handed on to it
//       "vur: active 1" / "vur: active 0" the screen's window became the active one, or
//                                        stopped being it (WM_ACTIVATE)
//     FLAGS is four 0/1 digits (Play, link, panel button, already-subscribed text), then
//     "s" subscribed or "-", "e" edit box present (made or drawn in its place) or "-".
//   VUR_HOLD_EDIT_BOX=1   the real edit box is made only after the process receives
//     SIGUSR1 (a test types into the screen before it exists).
//   VUR_RENDER_DUMP=DIR   after frame N, the content view as drawn (without the edit box)
//     is also written to DIR/render-N.png, and "vur: render N PATH" printed.
#pragma once

#include <string>

#include "winlayer/WinTypes.h"

namespace screen {

void StartReports(VurWindow* window);
void ReportMove(int x, int y);
void ReportPress();
void ReportActive(bool active);
void ReportPaint();
void ReportFocus(const char* name);
void ReportKeyPress(const char* name);
void ReportBox(const std::u16string& caption, const std::u16string& text);
void ReportChar(unsigned long code);
void ReportEditBoxMade(int heldKeys);
bool EditBoxHeldBack();
// The frame being drawn is the dump's copy of the content view (which leaves the edit box
// out).
bool DrawingForDump();

}  // namespace screen
