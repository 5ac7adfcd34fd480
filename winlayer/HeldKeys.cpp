// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/HeldKeys.h"

#include <gtk/gtk.h>

#include "winlayer/internal/Window.h"

namespace winlayer {
namespace {

constexpr const char* kHeldKey = "vur-held-keys";

// The copies live on the toplevel, so they go with it however the window ends.
GPtrArray* Held(WindowRef window, bool make) {
  GObject* toplevel = G_OBJECT(window->window);
  auto* held = static_cast<GPtrArray*>(g_object_get_data(toplevel, kHeldKey));
  if (held == nullptr && make) {
    // The free function makes the array own its events: shrinking it or dropping its last
    // reference frees the copies.
    held = g_ptr_array_new_with_free_func(reinterpret_cast<GDestroyNotify>(gdk_event_free));
    g_object_set_data_full(toplevel, kHeldKey, held,
                           reinterpret_cast<GDestroyNotify>(g_ptr_array_unref));
  }
  return held;
}

bool RingOnPendingField(WindowRef window) {
  const FocusItem* item = window->focus.Current();
  if (item == nullptr || !IsPendingField(*item)) return false;
  // The ring counts only while no other widget holds the toolkit's focus.
  GtkWidget* focus = gtk_window_get_focus(window->window);
  // The content view may hold the focus, since the ring is drawn there. Any other focused widget,
  // such as an existing edit field, gets its keys directly.
  return focus == nullptr || focus == window->contentView;
}

}  // namespace

bool HoldKeyForPendingField(WindowRef window, const GdkEventKey* key) {
  if (window == nullptr || window->window == nullptr || key == nullptr) return false;
  // Only presses are held; a release is left to its normal route even while the ring is on a
  // pending field.
  if (key->type != GDK_KEY_PRESS || !RingOnPendingField(window)) return false;
  // The caller's event isn't ours to keep, so a copy goes into the array, which is made on the
  // first held key.
  g_ptr_array_add(Held(window, true), gdk_event_copy(reinterpret_cast<const GdkEvent*>(key)));
  return true;
}

int HeldKeyCount(WindowRef window) {
  if (window == nullptr || window->window == nullptr) return 0;
  // Passing false keeps a mere count from attaching an empty array to the toplevel.
  const GPtrArray* held = Held(window, false);
  return held != nullptr ? static_cast<int>(held->len) : 0;
}

void ReplayHeldKeys(WindowRef window, ControlRef field) {
  if (window == nullptr || window->window == nullptr || field == nullptr) return;
  GPtrArray* held = Held(window, false);
  if (held == nullptr) return;
  for (guint i = 0; i < held->len; ++i) {
    auto* key = static_cast<GdkEvent*>(g_ptr_array_index(held, i));
    // Sends the event straight to the field, whichever widget has the focus, so the order of
    // typing is the order of the array.
    gtk_widget_event(field, key);
  }
  // Frees the copies but leaves the empty array on the toplevel, ready for the next pending field.
  g_ptr_array_set_size(held, 0);
}

}  // namespace winlayer
