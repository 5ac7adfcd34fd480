// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/WindowShow.h"

#include <gtk/gtk.h>

#include "platform/TextCodec.h"
#include "platform/UniqueHandle.h"
#include "winlayer/internal/Window.h"

namespace winlayer {

void SetWindowTitle(WindowRef window, const std::u16string& title) {
  if (window == nullptr || window->window == nullptr) return;
  gtk_window_set_title(window->window, platform::Utf16ToUtf8(title).c_str());
}

void PresentFixedWindow(WindowRef window) {
  if (window == nullptr || window->window == nullptr) return;
  // Size rule and position are set before the show, so the window first appears already fixed and
  // centred.
  gtk_window_set_resizable(window->window, FALSE);
  gtk_window_set_position(window->window, GTK_WIN_POS_CENTER);
  gtk_widget_show(GTK_WIDGET(window->window));
  gtk_window_present(window->window);
}

void HideWindowNow(WindowRef window) {
  if (window == nullptr || window->window == nullptr) return;
  // Only the display's window: the toolkit's own unmapping of the widget tree would cost
  // more than the request, and the window is disposed of soon after anyway.
  GtkWidget* toplevel = GTK_WIDGET(window->window);
  // The GdkWindow exists only once the toplevel is realized; before that there is nothing on the
  // display to hide, and the widget is hidden instead.
  if (GdkWindow* shown = gtk_widget_get_window(toplevel)) {
    gdk_window_hide(shown);
  } else {
    gtk_widget_hide(toplevel);
  }
  // Requests wait in a client-side buffer; the flush sends them without waiting for an answer.
  gdk_display_flush(gtk_widget_get_display(toplevel));
}

std::optional<ScreenPoint> ContentOrigin(WindowRef window) {
  if (window == nullptr || window->window == nullptr || window->contentView == nullptr) {
    return std::nullopt;
  }
  GdkWindow* top = gtk_widget_get_window(GTK_WIDGET(window->window));
  if (top == nullptr) return std::nullopt;
  int ox = 0, oy = 0, vx = 0, vy = 0;
  gdk_window_get_origin(top, &ox, &oy);
  gtk_widget_translate_coordinates(window->contentView, GTK_WIDGET(window->window), 0, 0, &vx, &vy);
  // Sums the toplevel's place on the screen and the view's offset inside it: an origin of (100,
  // 50) and an offset of (0, 30) give (100, 80).
  return ScreenPoint{ox + vx, oy + vy};
}

bool WriteContentPng(WindowRef window, int width, int height, const std::string& path) {
  if (window == nullptr || window->window == nullptr || window->contentView == nullptr) {
    return false;
  }
  const platform::CairoSurface surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  {
    const platform::CairoContext cr(cairo_create(surface.get()));
    // Draws from (0, 0) at the view's allocated size, unscaled: a smaller picture cuts it off, a
    // larger one stays transparent beyond it.
    gtk_widget_draw(window->contentView, cr.get());
  }
  // A surface that could not be made, as with a negative width, carries its error status to here
  // and gives false.
  return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace winlayer
