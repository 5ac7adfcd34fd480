// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The handlers DialogBox attaches to a dialog window: ModalWndProc turns the dialog's
// pointer events, control hits and command events into messages for theDProc;
// ControlProc sends WM_PAINT for its content view.
#pragma once

#include <gtk/gtk.h>

#include "winlayer/internal/Window.h"

// The part code a push button reports when it is hit.
inline constexpr long kControlButtonPart = 10;

// A pointer event of dialog, after the toolkit handled it: presses (the double-click
// message first for a second or later click, then the press) and moves with no button
// down, including a move the toolkit reports only as a crossing between two widgets of
// the dialog. Anything else gives no message. Returns the last procedure result, or
// kNotHandled.
int ModalWndProc(VurWindow* dialog, const GdkEvent* event);

// A control of dialog reports a hit: WM_COMMAND (ID number, part); a non-zero result
// ends the dialog.
void ModalControlHit(VurWindow* dialog, GtkWidget* control, long part);

// A command event that names dialog: WM_COMMAND (command ID, 0); handled whatever the
// procedure returns, not handled without a procedure.
int ModalCommand(VurWindow* dialog, unsigned long commandId, long attributes);

// The content view's draw request: the procedure's result for WM_PAINT (context, view).
// run is the dialog's ModalRun.
gboolean ControlProc(GtkWidget* view, cairo_t* context, gpointer run);

namespace winlayer {

struct ModalRun;

// Connects the handlers above to the run's dialog window, content view and push
// buttons, with the run as their data. False when the window is gone.
bool AttachDialogHandlers(ModalRun& run);
void DetachDialogHandlers(ModalRun& run);

}  // namespace winlayer
