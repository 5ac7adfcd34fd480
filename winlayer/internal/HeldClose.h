// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// A close asked for while input is held (a request runs): the close box or the window
// manager's close, Ctrl+W, or Escape. Dropping it with the rest of the held input would
// leave the window standing after the request and the request without an end, so the
// first one is kept: the wait it interrupts ends at once (BusyWait.h), and the close is
// delivered, as it was asked for, once the input is let go.
#pragma once

#include <gdk/gdk.h>

namespace winlayer {

// Keeps event when it asks for a close and none is kept yet; true when it is one (kept
// now or dropped as a repeat).
bool KeepHeldClose(const GdkEvent* event);

// Whether a close is kept and not yet delivered.
bool HeldCloseKept();

// Delivers the kept close from the main loop, after the caller's own work: a close event
// as the toolkit would have handled it, a key as the window's focus ring takes it (Escape
// closes only the windows where it closes anything).
void DeliverHeldClose();

}  // namespace winlayer
