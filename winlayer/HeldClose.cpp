// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/internal/HeldClose.h"

#include <gtk/gtk.h>

#include "winlayer/FocusKeys.h"
#include "winlayer/internal/Window.h"

namespace winlayer {
namespace {

GdkEvent* g_kept = nullptr;  // owned

bool AsksClose(const GdkEvent* event) {
  if (event->type == GDK_DELETE) return true;
  if (event->type != GDK_KEY_PRESS) return false;
  // Masking to these four modifiers drops the lock states, so Caps Lock or Num Lock doesn't stop a
  // key from counting.
  const guint mods =
      event->key.state & (GDK_SHIFT_MASK | GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK);
  const guint key = event->key.keyval;
  if (key == GDK_KEY_Escape) return mods == 0;
  // Both cases of the letter are accepted because Caps Lock changes the keyval. Ctrl+Shift+W still
  // fails, as mods then has two bits set.
  return (key == GDK_KEY_w || key == GDK_KEY_W) && mods == GDK_CONTROL_MASK;
}

VurWindow* WindowOfEvent(const GdkEvent* event) {
  if (event->any.window == nullptr) return nullptr;
  gpointer widget = nullptr;
  // GTK stores the owning widget as a GdkWindow's user data. It may be null, which the type check
  // below turns into no window.
  gdk_window_get_user_data(gdk_window_get_toplevel(event->any.window), &widget);
  return GTK_IS_WIDGET(widget) ? WindowOf(GTK_WIDGET(widget)) : nullptr;
}

// Runs once from the main loop and owns the event, so it frees it on each path, also when the
// key's window can't be found.
gboolean Deliver(gpointer data) {
  auto* event = static_cast<GdkEvent*>(data);
  if (event->type == GDK_DELETE) {
    gtk_main_do_event(event);
  } else if (VurWindow* window = WindowOfEvent(event)) {
    HandleFocusKey(window, event->key.keyval, event->key.state);
  }
  gdk_event_free(event);
  return G_SOURCE_REMOVE;
}

}  // namespace

bool KeepHeldClose(const GdkEvent* event) {
  if (event == nullptr || !AsksClose(event)) return false;
  // Only the first request is copied. Later ones still return true but leave the kept one as it
  // is.
  if (g_kept == nullptr) g_kept = gdk_event_copy(event);
  return true;
}

bool HeldCloseKept() { return g_kept != nullptr; }

void DeliverHeldClose() {
  if (g_kept == nullptr) return;
  // Ownership passes to the idle callback. Clearing g_kept afterwards lets a new request be kept
  // before this one has been delivered.
  g_idle_add(Deliver, g_kept);
  g_kept = nullptr;
}

}  // namespace winlayer
