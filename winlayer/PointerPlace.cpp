// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/internal/PointerPlace.h"

#include "platform/DisplayBackend.h"
#include "winlayer/internal/PointerInput.h"

namespace winlayer {
namespace {

constexpr guint kAnyButtonMask =
    GDK_BUTTON1_MASK | GDK_BUTTON2_MASK | GDK_BUTTON3_MASK | GDK_BUTTON4_MASK | GDK_BUTTON5_MASK;

// True when the event puts the pointer somewhere other than where the window last saw
// it, or the window sees it for the first time.
bool IsNewPlace(const VurWindow* window, const GdkEvent* event) {
  double x = 0, y = 0;
  if (!gdk_event_get_root_coords(event, &x, &y)) return false;
  return !window->pointerSeen || x != window->pointerRootX || y != window->pointerRootY;
}

// The same content point the move would be told with, on either display backend.
bool InsideContent(VurWindow* window, const GdkEvent* event) {
  GdkWindow* toplevel = gtk_widget_get_window(GTK_WIDGET(window->window));
  const auto point = ContentPoint(window, event);
  if (toplevel == nullptr || !point) return false;
  const long x = *point & 0xFFFF;  // a negative x wraps above any width
  const long y = *point >> 16;
  return x < gdk_window_get_width(toplevel) && y < gdk_window_get_height(toplevel);
}

// The pointer came into or left the window as a whole rather than moved from one of its
// widgets into another.
bool CrossesTheWindow(VurWindow* window, const GdkEventCrossing& crossing) {
  return crossing.window == gtk_widget_get_window(GTK_WIDGET(window->window)) &&
         crossing.detail != GDK_NOTIFY_INFERIOR;
}

// X11 follows the crossing of a move into the window with a motion event at the same
// place; Wayland reports such a move with the crossing alone. There, an entry at a place
// the window has not seen the pointer at is the move itself. A window that appears under
// a resting pointer gets the same entry, and cannot tell the two apart.
bool EntryIsTheMove(VurWindow* window, const GdkEventCrossing& crossing) {
  return crossing.type == GDK_ENTER_NOTIFY && platform::IsWaylandDisplay() &&
         crossing.window == gtk_widget_get_window(GTK_WIDGET(window->window));
}

}  // namespace

void NotePointer(VurWindow* window, const GdkEvent* event, bool told) {
  double x = 0, y = 0;
  if (window == nullptr || !gdk_event_get_root_coords(event, &x, &y)) return;
  const bool moved = IsNewPlace(window, event);
  window->pointerSeen = true;
  window->pointerTold = told || (!moved && window->pointerTold);
  window->pointerRootX = x;
  window->pointerRootY = y;
}

bool TakeMotion(VurWindow* window, const GdkEvent* motion, bool tells) {
  if (window == nullptr) return tells;
  const bool repeated = !IsNewPlace(window, motion) && window->pointerTold;
  NotePointer(window, motion, tells);
  return tells && !repeated;
}

bool TakeCrossing(VurWindow* window, const GdkEvent* crossing) {
  if (window == nullptr || window->window == nullptr) return false;
  const GdkEventCrossing& c = crossing->crossing;
  const bool between = window->pointerSeen && !CrossesTheWindow(window, c);
  const bool move = (between || EntryIsTheMove(window, c)) && IsNewPlace(window, crossing) &&
                    c.mode == GDK_CROSSING_NORMAL && (c.state & kAnyButtonMask) == 0 &&
                    InsideContent(window, crossing);
  NotePointer(window, crossing, move);
  return move;
}

}  // namespace winlayer
