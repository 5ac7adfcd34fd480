// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Where a window last saw the pointer, so that every move over its content is told once.
// GTK reports a move from one widget of a window into another (out of an edit field onto
// the content view) as crossing events only, or as crossings and a motion; a crossing
// of the window as a whole (the pointer coming in from outside, the window appearing
// under a resting pointer or another vanishing from over it) is no move at all.
//
// Use, from the handlers of one VurWindow's events:
//   motion:   if (winlayer::TakeMotion(window, event, tells)) ... tell the move
//   crossing: if (winlayer::TakeCrossing(window, event)) ... tell it as a move
//   press or release: winlayer::NotePointer(window, event, true)
#pragma once

#include <gtk/gtk.h>

#include "winlayer/internal/Window.h"

namespace winlayer {

// Notes the event's position; told says whether the procedure hears of it there.
void NotePointer(VurWindow* window, const GdkEvent* event, bool told);

// A motion event: false when the procedure already heard of the pointer at this place
// (a crossing brought it first). tells says whether this motion will be told at all.
bool TakeMotion(VurWindow* window, const GdkEvent* motion, bool tells);

// A crossing event of one of window's widgets: true when it is a move, with no button
// down, from one of its widgets into another, to a new place inside the content; on
// Wayland also the pointer's entry into the window at a new place, since no motion
// follows it there.
bool TakeCrossing(VurWindow* window, const GdkEvent* crossing);

}  // namespace winlayer
