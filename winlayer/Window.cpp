// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/internal/Window.h"

#include <algorithm>
#include <utility>

#include "winlayer/internal/ActiveWindow.h"

namespace {

constexpr const char* kWindowKey = "vur-window";

VurWindow* g_mainWindow = nullptr;

// GTK may end a toplevel on its own (at exit, or a caller destroying the widget): the
// VurWindow then forgets the widgets rather than keep pointers to dead ones. Connected
// after every other destroy handler, so WM_DESTROY still sees them.
void ForgetWidgets(GtkWidget*, gpointer data) {
  auto* window = static_cast<VurWindow*>(data);
  window->window = nullptr;
  window->contentView = nullptr;
  window->windowHandlers.clear();
  window->viewHandlers.clear();
}

}  // namespace

bool VurWindow::ListsCustomMessage(unsigned long message) const {
  return std::find(customMessages.begin(), customMessages.end(), message) != customMessages.end();
}

namespace winlayer {

VurWindow* AdoptWindow(GtkWindow* window, GtkWidget* contentView) {
  if (!window) return nullptr;
  auto* result = new VurWindow();
  result->window = window;
  result->contentView = contentView;
  g_object_set_data(G_OBJECT(window), kWindowKey, result);
  g_signal_connect_after(window, "destroy", G_CALLBACK(ForgetWidgets), result);
  RememberNativeWindow(window);
  return result;
}

VurWindow* WindowOf(GtkWidget* widget) {
  if (!widget) return nullptr;
  GtkWidget* toplevel = gtk_widget_get_toplevel(widget);
  if (!toplevel) return nullptr;
  return static_cast<VurWindow*>(g_object_get_data(G_OBJECT(toplevel), kWindowKey));
}

void SetMainWindow(VurWindow* window) { g_mainWindow = window; }

VurWindow* MainWindow() { return g_mainWindow; }

GtkWindow* ToplevelOf(WindowRef window) { return window != nullptr ? window->window : nullptr; }

GtkWidget* ContentViewOf(WindowRef window) {
  return window != nullptr ? window->contentView : nullptr;
}

void SetCustomMessages(WindowRef window, std::vector<unsigned long> messages) {
  if (window != nullptr) window->customMessages = std::move(messages);
}

void DisposeWindow(VurWindow* window) {
  if (!window) return;
  if (g_mainWindow == window) g_mainWindow = nullptr;
  if (GtkWindow* toplevel = window->window) {
    // Held across the destroy: a toplevel someone else still references survives it
    // and must not lead back to the freed VurWindow.
    g_object_ref(toplevel);
    gtk_widget_destroy(GTK_WIDGET(toplevel));
    g_signal_handlers_disconnect_by_data(toplevel, window);
    g_object_set_data(G_OBJECT(toplevel), kWindowKey, nullptr);
    g_object_unref(toplevel);
  }
  delete window;
}

}  // namespace winlayer
