// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Modal dialogs: windows of the interface file run under a dialog procedure while the
// rest of the application waits, and the lookup of their controls.
#pragma once

#include <string>

#include "winlayer/WinTypes.h"

// The result a dialog has no result yet; DialogBox returns it when a dialog ended without
// one.
inline constexpr int kNoDialogResult = -1234;

// The modal state, one for the process (dialogs do not nest): the running dialog's
// procedure (kept after DialogBox returns) and its result.
extern WndProc theDProc;
extern int ModalDialogIsDone;

// Loads the window windowName from the bundle's interface file, centres it on parent and
// runs it modally under proc until it ends. Returns the result given to EndDialog,
// kNoDialogResult when it ended without one, -1 when proc is null or the window cannot
// be made (nothing is shown then). The first argument is not used.
int DialogBox(void* ignored, const char* windowName, WindowRef parent, WndProc proc);

// The same with the window taken from the interface file at uiPath.
int DialogBoxFromFile(const std::string& uiPath, const char* windowName, WindowRef parent,
                      WndProc proc);

// Stores result and ends the modal loop of dialog; DialogBox returns once the procedure
// that called this has returned.
void EndDialog(WindowRef dialog, int result);

// The control of dialog whose ID number is id under the signature 0, '1111', '2222' or
// '3333', tried in that order; *out is null when none exists.
void GetDialogControl(WindowRef dialog, int id, ControlRef* out);
