// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/internal/PointerInput.h"

#include "platform/DisplayBackend.h"

namespace winlayer {
namespace {

// Walks from the event's GdkWindow up to the toplevel's, adding each child window's
// position: pure client-side arithmetic, no round trip to the server.
bool ToToplevel(GdkWindow* from, GdkWindow* toplevel, double& x, double& y) {
  for (GdkWindow* w = from; w; w = gdk_window_get_parent(w)) {
    if (w == toplevel) return true;
    const GdkWindowType type = gdk_window_get_window_type(w);
    if (type == GDK_WINDOW_ROOT || type == GDK_WINDOW_TOPLEVEL || type == GDK_WINDOW_TEMP) {
      return false;
    }
    gdk_window_coords_to_parent(w, x, y, &x, &y);
  }
  return false;
}

// The content origin is the toplevel's own GdkWindow: decorations are the window
// manager's, outside it. Only X11 has a root window: a Wayland surface knows its own
// coordinates and no other's, so an event of another surface gives no content point.
bool FromRoot(GdkWindow* toplevel, const GdkEvent* event, double& x, double& y) {
  if (!platform::IsX11Display() || !gdk_event_get_root_coords(event, &x, &y)) return false;
  gint left = 0, top = 0;
  gdk_window_get_origin(toplevel, &left, &top);
  x -= left;
  y -= top;
  return true;
}

}  // namespace

std::optional<long> ContentPoint(VurWindow* window, const GdkEvent* event) {
  if (!window || !window->window || !event) return std::nullopt;
  GdkWindow* toplevel = gtk_widget_get_window(GTK_WIDGET(window->window));
  if (!toplevel) return std::nullopt;
  double x = 0, y = 0;
  if (!gdk_event_get_coords(event, &x, &y)) return std::nullopt;
  if (!ToToplevel(gdk_event_get_window(event), toplevel, x, y) && !FromRoot(toplevel, event, x, y))
    return std::nullopt;
  if (y < 0) return std::nullopt;
  return PackPoint(static_cast<int>(x), static_cast<int>(y));
}

unsigned long ModifierFlags(guint state) {
  unsigned long flags = 0;
  if (state & GDK_CONTROL_MASK) flags |= MK_CONTROL;
  if (state & GDK_SHIFT_MASK) flags |= MK_SHIFT;
  return flags;
}

bool IsRightButton(guint button, guint state) {
  return button == 2 || button == 3 || (button == 1 && (state & GDK_CONTROL_MASK));
}

std::optional<PointerInput> ReadPointer(VurWindow* window, const GdkEvent* event) {
  if (!window || !event) return std::nullopt;
  PointerInput input;
  switch (event->type) {
    case GDK_BUTTON_PRESS: {
      const GdkEventButton& b = event->button;
      input.clickCount =
          window->clicks.Press(b.button, b.time, b.x_root, b.y_root, DesktopDoubleClickLimits());
      input.right = IsRightButton(b.button, b.state);
      input.flags = ModifierFlags(b.state);
      break;
    }
    case GDK_BUTTON_RELEASE:
      input.right = IsRightButton(event->button.button, event->button.state);
      input.flags = ModifierFlags(event->button.state);
      break;
    case GDK_MOTION_NOTIFY: input.flags = ModifierFlags(event->motion.state); break;
    case GDK_ENTER_NOTIFY:
    case GDK_LEAVE_NOTIFY: input.flags = ModifierFlags(event->crossing.state); break;
    default: return std::nullopt;
  }
  auto point = ContentPoint(window, event);
  if (!point) return std::nullopt;
  input.point = *point;
  return input;
}

unsigned long DownMessage(const PointerInput& input) {
  return input.right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
}

unsigned long DoubleClickMessage(const PointerInput& input) {
  return input.right ? WM_RBUTTONDBLCLK : WM_LBUTTONDBLCLK;
}

unsigned long PressMessage(const PointerInput& input) {
  return input.clickCount <= 1 ? DownMessage(input) : DoubleClickMessage(input);
}

unsigned long PressFlags(const PointerInput& input) {
  return input.flags | (input.right ? MK_RBUTTON : MK_LBUTTON);
}

unsigned long ReleaseMessage(const PointerInput& input) {
  return input.right ? WM_RBUTTONUP : WM_LBUTTONUP;
}

}  // namespace winlayer
