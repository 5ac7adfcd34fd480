// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/internal/BusyCursor.h"

#include <gtk/gtk.h>

BusyCursor::BusyCursor() {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) {
    return;
  }
  GdkCursor* busy = gdk_cursor_new_from_name(display, "wait");
  if (busy == nullptr) {
    busy = gdk_cursor_new_for_display(display, GDK_WATCH);
  }
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* item = toplevels; item != nullptr; item = item->next) {
    GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(item->data));
    if (window != nullptr) {
      Cover(window, busy);
    }
  }
  g_list_free(toplevels);
  if (busy != nullptr) {
    g_object_unref(busy);
  }
  // The change has to reach the server now, whatever the caller does next.
  gdk_display_flush(display);
}

// Child windows (the content view, edit fields) may carry cursors of their own, which
// would win over the toplevel's; each one gets the busy cursor too.
void BusyCursor::Cover(GdkWindow* window, GdkCursor* busy) {
  GdkCursor* own = gdk_window_get_cursor(window);
  m_saved.push_back(
      {GDK_WINDOW(g_object_ref(window)), own != nullptr ? GDK_CURSOR(g_object_ref(own)) : nullptr});
  gdk_window_set_cursor(window, busy);
  for (GList* child = gdk_window_peek_children(window); child != nullptr; child = child->next) {
    Cover(GDK_WINDOW(child->data), busy);
  }
}

BusyCursor::~BusyCursor() {
  if (m_saved.empty()) {
    return;
  }
  GdkDisplay* display = gdk_window_get_display(m_saved.front().window);
  for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
    if (!gdk_window_is_destroyed(it->window)) {
      gdk_window_set_cursor(it->window, it->cursor);
    }
    if (it->cursor != nullptr) {
      g_object_unref(it->cursor);
    }
    g_object_unref(it->window);
  }
  gdk_display_flush(display);
}
