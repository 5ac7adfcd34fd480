// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/internal/ModalWindowHints.h"

namespace winlayer {
namespace {

// The functions the title bar offers are a property of the realized window (window
// managers that read the window type alone already leave out minimising for a dialog).
// Closing is offered only where the window has a close box.
void LimitFunctions(GtkWidget* widget, gpointer) {
  if (GdkWindow* surface = gtk_widget_get_window(widget)) {
    const bool closable = gtk_window_get_deletable(GTK_WINDOW(widget)) != FALSE;
    gdk_window_set_functions(
        surface, static_cast<GdkWMFunction>(GDK_FUNC_MOVE | (closable ? GDK_FUNC_CLOSE : 0)));
  }
}

}  // namespace

void MarkModalWindow(GtkWindow* window, GtkWindow* parent) {
  if (window == nullptr) return;
  gtk_window_set_transient_for(window, parent);
  gtk_window_set_modal(window, TRUE);
  gtk_window_set_type_hint(window, GDK_WINDOW_TYPE_HINT_DIALOG);
  gtk_window_set_skip_taskbar_hint(window, TRUE);
  gtk_window_set_skip_pager_hint(window, TRUE);
  if (gtk_widget_get_realized(GTK_WIDGET(window))) {
    LimitFunctions(GTK_WIDGET(window), nullptr);
  } else {
    g_signal_connect(window, "realize", G_CALLBACK(LimitFunctions), nullptr);
  }
}

}  // namespace winlayer
