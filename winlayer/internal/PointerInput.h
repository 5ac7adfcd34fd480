// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Pointer events of a window read as the message layer sees them: the content-area point
// packed as (y << 16) | x, the MK_SHIFT / MK_CONTROL flags, the right-button rule
// (button 2 or 3, or button 1 with control held) and our own click count.
//
// Use: from a button-press, button-release or motion-notify handler of any widget of a
// VurWindow (the content view, an edit field, the toplevel):
//   if (auto p = winlayer::ReadPointer(window, event))
//     proc(window, winlayer::PressMessage(*p), winlayer::PressFlags(*p), p->point);
// ReadPointer gives nothing for GTK's 2BUTTON/3BUTTON events (the click count already
// says it) and for a position above the content (the title bar): no message then.
#pragma once

#include <gtk/gtk.h>

#include <optional>

#include "winlayer/internal/Window.h"

namespace winlayer {

struct PointerInput {
  long point = 0;           // PackPoint(x, y) in whole pixels of the content area
  unsigned long flags = 0;  // MK_SHIFT, MK_CONTROL only
  bool right = false;       // counts as the secondary button
  int clickCount = 0;       // presses: 1, 2, 3, ...; releases and moves: 0
};

// The content point (x, y) of a position given in eventWindow's coordinates, or of the
// root position when eventWindow is not inside window. Fractions are cut towards zero;
// nullopt when the position lies above the content.
std::optional<long> ContentPoint(VurWindow* window, const GdkEvent* event);

unsigned long ModifierFlags(guint state);
bool IsRightButton(guint button, guint state);

// Reads a GDK_BUTTON_PRESS (counting the click in window->clicks), GDK_BUTTON_RELEASE,
// GDK_MOTION_NOTIFY or crossing event (a crossing taken as a move, PointerPlace.h);
// nullopt for any other event or a point above the content.
std::optional<PointerInput> ReadPointer(VurWindow* window, const GdkEvent* event);

// WM_LBUTTONDOWN / WM_RBUTTONDOWN for a count of 1 or less, else the DBLCLK message.
unsigned long PressMessage(const PointerInput& input);
// The single-click and double-click press messages of the button, whatever the count.
unsigned long DownMessage(const PointerInput& input);
unsigned long DoubleClickMessage(const PointerInput& input);
// flags plus MK_RBUTTON or MK_LBUTTON: the wParam of press messages.
unsigned long PressFlags(const PointerInput& input);
// WM_RBUTTONUP or WM_LBUTTONUP.
unsigned long ReleaseMessage(const PointerInput& input);

}  // namespace winlayer
