// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The modal loop a dialog runs in: a nested GMainLoop, and the hook through which the
// dialog sees pointer events after the toolkit has handled them; the same hook holds
// input off while the application waits (BusyWait.h).
//
// Use (DialogBox): BeginModal(dialog) makes it the running dialog, RunModal blocks until
// EndModal(dialog) or the window's destruction, FinishModal undoes BeginModal.
#pragma once

#include <glib.h>

#include "winlayer/internal/Window.h"

namespace winlayer {

struct ModalRun {
  VurWindow* dialog = nullptr;
  GMainLoop* loop = nullptr;
  bool endRequested = false;  // EndModal came, possibly before the loop started
  ModalRun* outer = nullptr;  // the run this one interrupted, if any
};

// The dialog running now, or null.
ModalRun* CurrentModalRun();

// Makes run's dialog the running one (its events reach ModalWndProc from now on).
void BeginModal(ModalRun& run);
// Shows nothing itself; runs the loop unless EndModal already came.
void RunModal(ModalRun& run);
// Ends the loop of the running dialog if it is dialog; other dialogs are ignored.
void EndModal(VurWindow* dialog);
void FinishModal(ModalRun& run);

// While held (calls nest), the pointer, key and close-box events of all the
// application's windows are dropped before the toolkit sees them; painting, window
// changes and the window manager's protocol go on.
void HoldInput();
void ReleaseInput();
// Whether input is held now.
bool InputHeld();

}  // namespace winlayer
