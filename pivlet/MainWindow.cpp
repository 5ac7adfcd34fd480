// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "pivlet/MainWindow.h"

#include <memory>

namespace pivlet {
namespace {

struct ListDeleter {
  void operator()(GList* list) const { g_list_free(list); }
};
using ListHolder = std::unique_ptr<GList, ListDeleter>;

// Menus, tooltips and other popups are toplevels too, but never the game's main window.
bool IsVisibleToplevel(GtkWindow* window) {
  return gtk_window_get_window_type(window) == GTK_WINDOW_TOPLEVEL &&
         gtk_widget_get_visible(GTK_WIDGET(window));
}

}  // namespace

GtkWindow* FindMainWindow() {
  const ListHolder toplevels(gtk_window_list_toplevels());
  GtkWindow* firstVisible = nullptr;
  for (GList* item = toplevels.get(); item != nullptr; item = item->next) {
    GtkWindow* window = GTK_WINDOW(item->data);
    if (!IsVisibleToplevel(window)) {
      continue;
    }
    if (gtk_window_is_active(window)) {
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
  GtkWidget* child = gtk_bin_get_child(GTK_BIN(window));
  return child != nullptr ? child : GTK_WIDGET(window);
}

}  // namespace pivlet
