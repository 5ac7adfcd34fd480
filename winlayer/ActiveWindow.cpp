// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/internal/ActiveWindow.h"

#include <gdk/gdkx.h>

#include <optional>
#include <vector>

#include "platform/DisplayBackend.h"
#include "winlayer/internal/Window.h"

namespace winlayer {
namespace {

std::vector<void (*)()>& Watchers() {
  static std::vector<void (*)()> watchers;
  return watchers;
}

void TellWatchers() {
  for (auto changed : Watchers()) changed();
}

// --- X11: the window manager's _NET_ACTIVE_WINDOW ------------------------------------

constexpr const char* kActiveAtom = "_NET_ACTIVE_WINDOW";
constexpr const char* kXidKey = "vur-xid";

void StoreXid(GtkWidget* widget, gpointer) {
  if (GdkWindow* gdk = gtk_widget_get_window(widget)) {
    g_object_set_data(G_OBJECT(widget), kXidKey, GSIZE_TO_POINTER(gdk_x11_window_get_xid(gdk)));
  }
}

unsigned long XidOf(GtkWindow* window) {
  if (GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window)))
    return gdk_x11_window_get_xid(gdk);
  return GPOINTER_TO_SIZE(g_object_get_data(G_OBJECT(window), kXidKey));
}

// The window manager's active window; nullopt when there is no window manager that
// tells (the caller then asks GTK).
std::optional<unsigned long> ManagerActiveWindow() {
  GdkScreen* screen = gdk_screen_get_default();
  if (!screen ||
      !gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string(kActiveAtom))) {
    return std::nullopt;
  }
  GdkAtom type = GDK_NONE;
  gint format = 0, length = 0;
  guchar* data = nullptr;
  const gboolean ok = gdk_property_get(
      gdk_screen_get_root_window(screen), gdk_atom_intern_static_string(kActiveAtom),
      gdk_atom_intern_static_string("WINDOW"), 0, 1, FALSE, &type, &format, &length, &data);
  unsigned long active = 0;
  // 32-bit properties arrive as longs, as Xlib hands them out.
  if (ok && data && format == 32 && length >= static_cast<gint>(sizeof(long))) {
    active = *reinterpret_cast<const unsigned long*>(data);
  }
  g_free(data);
  return active;
}

GdkFilterReturn OnRootEvent(GdkXEvent* raw, GdkEvent*, gpointer) {
  const XEvent* event = static_cast<const XEvent*>(raw);
  if (event->type == PropertyNotify &&
      event->xproperty.atom ==
          gdk_x11_get_xatom_by_name_for_display(gdk_display_get_default(), kActiveAtom))
    TellWatchers();
  return GDK_FILTER_CONTINUE;
}

void WatchManager() {
  GdkWindow* root = gdk_screen_get_root_window(gdk_screen_get_default());
  gdk_window_set_events(root, GdkEventMask(gdk_window_get_events(root) | GDK_PROPERTY_CHANGE_MASK));
  gdk_window_add_filter(root, OnRootEvent, nullptr);
}

bool IsActiveX11(GtkWindow* window, const std::optional<unsigned long>& managerActive) {
  if (!managerActive) return gtk_window_is_active(window);
  return *managerActive != 0 && XidOf(window) == *managerActive;
}

// --- Wayland: the toplevel's activated state -------------------------------------------

// The state is kept as its event is handled, not read from the GdkWindow: GDK applies a
// new state as soon as the compositor sends it, ahead of input still waiting in its queue
// (a move onto the window before the click that activated it), which must meet the state
// it was made in. So the click that activates the window acts on no hover flag, as on X11.
constexpr const char* kFocusedKey = "vur-focused";  // 1 inactive, 2 active; unset: unknown

gboolean StoreFocused(GtkWidget* widget, GdkEventWindowState* state, gpointer) {
  const bool focused = (state->new_window_state & GDK_WINDOW_STATE_FOCUSED) != 0;
  g_object_set_data(G_OBJECT(widget), kFocusedKey, GINT_TO_POINTER(focused ? 2 : 1));
  if (state->changed_mask & GDK_WINDOW_STATE_FOCUSED) TellWatchers();
  return FALSE;
}

bool IsActiveWayland(GtkWindow* window) {
  const int known = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(window), kFocusedKey));
  if (known != 0) return known == 2;
  GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window));
  return gdk && (gdk_window_get_state(gdk) & GDK_WINDOW_STATE_FOCUSED) != 0;
}

// --- the backend chosen once per question ---------------------------------------------

bool IsActive(GtkWindow* window, const std::optional<unsigned long>& managerActive) {
  if (platform::IsWaylandDisplay()) return IsActiveWayland(window);
  if (platform::IsX11Display()) return IsActiveX11(window, managerActive);
  return gtk_window_is_active(window);
}

std::optional<unsigned long> ManagerActiveWindowIfX11() {
  return platform::IsX11Display() ? ManagerActiveWindow() : std::nullopt;
}

}  // namespace

bool IsActiveWindow(GtkWindow* window) {
  return window && IsActive(window, ManagerActiveWindowIfX11());
}

// One question to the window manager for all toplevels: this runs for every event.
bool ApplicationIsActive() {
  GList* toplevels = gtk_window_list_toplevels();
  const auto managerActive = toplevels ? ManagerActiveWindowIfX11() : std::nullopt;
  bool active = false;
  for (GList* item = toplevels; item && !active; item = item->next) {
    active = IsActive(GTK_WINDOW(item->data), managerActive);
  }
  g_list_free(toplevels);
  return active;
}

void RememberNativeWindow(GtkWindow* window) {
  if (!window) return;
  if (platform::IsX11Display()) {
    g_signal_connect_after(window, "realize", G_CALLBACK(StoreXid), nullptr);
  } else if (platform::IsWaylandDisplay()) {
    g_signal_connect(window, "window-state-event", G_CALLBACK(StoreFocused), nullptr);
  }
}

void WatchActivation(void (*changed)()) {
  if (!changed) return;
  for (auto known : Watchers()) {
    if (known == changed) return;
  }
  if (Watchers().empty() && platform::IsX11Display()) WatchManager();
  Watchers().push_back(changed);
}

}  // namespace winlayer
