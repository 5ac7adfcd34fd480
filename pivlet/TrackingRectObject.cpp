// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "pivlet/TrackingRectObject.h"

#include <cmath>

#include "pivlet/GtkApi.h"
#include "pivlet/PivletState.h"

namespace pivlet {

TrackingRectObject::TrackingRectObject(GtkWidget* content) {
  GtkAllocation allocation;
  Gtk().gtk_widget_get_allocation(content, &allocation);
  m_width = allocation.width;
  m_height = allocation.height;
  m_content.Reset(content);
  if (Gtk().gtk_widget_get_realized(content)) {
    Attach();
  } else {
    m_realizeHandler = g_signal_connect(content, "realize", G_CALLBACK(&OnContentRealized), this);
  }
}

void TrackingRectObject::mouseExited(const GdkEvent*) {
  const int32_t chosen = currentCursorId;
  SetCurrentCursor(kNoCursor);
  currentCursorId = chosen;
}

void TrackingRectObject::mouseEntered(const GdkEvent*) { SetCurrentCursor(currentCursorId); }

void TrackingRectObject::OnContentRealized(GtkWidget* content, gpointer self) {
  auto* tracker = static_cast<TrackingRectObject*>(self);
  g_signal_handler_disconnect(content, tracker->m_realizeHandler);
  tracker->m_realizeHandler = 0;
  tracker->Attach();
}

// Pointer events arrive at the widget that owns the content's window: the content itself
// when it has a window of its own, else an ancestor (usually the toplevel).
void TrackingRectObject::Attach() {
  GdkWindow* window = Gtk().gtk_widget_get_window(m_content.get());
  gpointer owner = nullptr;
  if (window != nullptr) {
    Gtk().gdk_window_get_user_data(window, &owner);
  }
  if (owner == nullptr || !g_type_check_instance_is_a(static_cast<GTypeInstance*>(owner),
                                                      Gtk().gtk_widget_get_type())) {
    return;
  }
  GtkWidget* eventWidget = static_cast<GtkWidget*>(owner);
  Gtk().gtk_widget_add_events(
      eventWidget, GDK_POINTER_MOTION_MASK | GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK);
  // "event" comes before the specific signals, so a game handler that stops a motion or
  // crossing signal does not hide it from us.
  g_signal_connect(eventWidget, "event", G_CALLBACK(&OnEvent), this);
}

gboolean TrackingRectObject::OnEvent(GtkWidget*, GdkEvent* event, gpointer self) {
  static_cast<TrackingRectObject*>(self)->Track(event);
  return FALSE;  // the game still gets every event
}

void TrackingRectObject::Track(const GdkEvent* event) {
  const std::optional<bool> inside = PointerInside(event);
  if (!inside || *inside == m_inside) {
    return;
  }
  m_inside = *inside;
  if (m_inside) {
    mouseEntered(event);
  } else {
    mouseExited(event);
  }
}

// Nothing when the event says nothing about the rectangle.
std::optional<bool> TrackingRectObject::PointerInside(const GdkEvent* event) const {
  switch (event->type) {
    case GDK_MOTION_NOTIFY: {
      const GdkEventMotion& motion = event->motion;
      const auto point =
          ContentPoint(motion.window, {motion.x, motion.y}, {motion.x_root, motion.y_root});
      return point ? std::optional<bool>(Contains(*point)) : std::nullopt;
    }
    case GDK_LEAVE_NOTIFY:
      // Off into a child window the pointer is still over our window, and the child may keep
      // its motion to itself: where it crossed is all we learn. Any other leave is outside.
      if (event->crossing.detail != GDK_NOTIFY_INFERIOR) {
        return false;
      }
      [[fallthrough]];
    case GDK_ENTER_NOTIFY: {
      const GdkEventCrossing& crossing = event->crossing;
      const auto point = ContentPoint(crossing.window, {crossing.x, crossing.y},
                                      {crossing.x_root, crossing.y_root});
      return point ? std::optional<bool>(Contains(*point)) : std::nullopt;
    }
    default: return std::nullopt;
  }
}

// The event's position in content coordinates. Events may come from a child window of the
// content's window; their offsets are known to GDK without asking the X server.
std::optional<TrackingRectObject::Point> TrackingRectObject::ContentPoint(GdkWindow* eventWindow,
                                                                          Point point,
                                                                          Point root) const {
  GtkWidget* content = m_content.get();
  if (content == nullptr || !Gtk().gtk_widget_get_realized(content)) {
    return std::nullopt;
  }
  GdkWindow* target = Gtk().gtk_widget_get_window(content);
  GdkWindow* window = eventWindow;
  while (window != nullptr && window != target) {
    Gtk().gdk_window_coords_to_parent(window, point.x, point.y, &point.x, &point.y);
    window = Gtk().gdk_window_get_effective_parent(window);
  }
  if (window == nullptr) {
    int originX = 0;
    int originY = 0;
    Gtk().gdk_window_get_origin(target, &originX, &originY);
    point = {root.x - originX, root.y - originY};
  }
  if (!Gtk().gtk_widget_get_has_window(content)) {
    GtkAllocation allocation;
    Gtk().gtk_widget_get_allocation(content, &allocation);
    point.x -= allocation.x;
    point.y -= allocation.y;
  }
  return point;
}

bool TrackingRectObject::Contains(Point point) const {
  const double x = std::floor(point.x);
  const double y = std::floor(point.y);
  return x >= 0 && y >= 0 && x < m_width && y < m_height;
}

}  // namespace pivlet
