// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// The GTK 3 and GDK functions the plug-in calls in a GTK 3 game, found in the game's own
// process: their types come from the headers, their code from the game's copy of GTK.
#pragma once

#include <gtk/gtk.h>

namespace pivlet {

#define PIVLET_GTK_FUNCTIONS(X)      \
  X(gtk_get_major_version)           \
  X(gtk_window_list_toplevels)       \
  X(gtk_window_get_window_type)      \
  X(gtk_window_is_active)            \
  X(gtk_bin_get_child)               \
  X(gtk_widget_get_type)             \
  X(gtk_widget_get_visible)          \
  X(gtk_widget_get_realized)         \
  X(gtk_widget_get_window)           \
  X(gtk_widget_get_display)          \
  X(gtk_widget_get_allocation)       \
  X(gtk_widget_get_has_window)       \
  X(gtk_widget_add_events)           \
  X(gdk_display_get_default)         \
  X(gdk_window_set_cursor)           \
  X(gdk_window_get_user_data)        \
  X(gdk_window_coords_to_parent)     \
  X(gdk_window_get_effective_parent) \
  X(gdk_window_get_origin)           \
  X(gdk_cursor_new_from_pixbuf)

struct GtkApi {
#define PIVLET_GTK_MEMBER(name) decltype(&::name) name = nullptr;
  PIVLET_GTK_FUNCTIONS(PIVLET_GTK_MEMBER)
#undef PIVLET_GTK_MEMBER
};

// Whether the game runs GTK 3 with its display open; once true, Gtk() holds every function.
// A game that loaded GTK without starting it, or runs another major version, has none.
bool FindGtkInProcess();

// The functions found by the last FindGtkInProcess that said yes.
const GtkApi& Gtk();

}  // namespace pivlet
