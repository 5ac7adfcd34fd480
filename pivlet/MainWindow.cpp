// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "pivlet/MainWindow.h"

#include "pivlet/GtkApi.h"

#include <memory>

namespace pivlet {
namespace {

// Picks the game's main window from GTK's list of toplevels, and the widget that fills it.
// ContentViewOf accepts the null that FindMainWindow may return, so the two can be chained
// unchecked. Both call through Gtk(), so FindGtkInProcess must have succeeded first.
struct ListDeleter {
  void operator()(GList* list) const { g_list_free(list); }
};
using ListHolder = std::unique_ptr<GList, ListDeleter>;

// Menus, tooltips and other popups are toplevels too, but never the game's main window.
bool IsVisibleToplevel(GtkWindow* window) {
  return Gtk().gtk_window_get_window_type(window) == GTK_WINDOW_TOPLEVEL &&
         Gtk().gtk_widget_get_visible(reinterpret_cast<GtkWidget*>(window));
}

}  // namespace

GtkWindow* FindMainWindow() {
  // The caller owns the list but not the windows in it: the holder frees the list on either
  // return, and the window returned carries no reference.
  const ListHolder toplevels(Gtk().gtk_window_list_toplevels());
  GtkWindow* firstVisible = nullptr;
  for (GList* item = toplevels.get(); item != nullptr; item = item->next) {
    GtkWindow* window = static_cast<GtkWindow*>(item->data);
    if (!IsVisibleToplevel(window)) {
      continue;
    }
    // An active window wins even after an earlier visible one was noted.
    if (Gtk().gtk_window_is_active(window)) {
      return window;
    }
    if (firstVisible == nullptr) {
      firstVisible = window;
    }
  }
  return firstVisible;
}

GtkWidget* ContentViewOf(GtkWindow* window) {
  if (window == nullptr) {
    return nullptr;
  }
  GtkWidget* child = Gtk().gtk_bin_get_child(reinterpret_cast<GtkBin*>(window));
  return child != nullptr ? child : reinterpret_cast<GtkWidget*>(window);
}

}  // namespace pivlet
