// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Edit controls. The theme's entries are about twice as tall as the 16 pixels classic
// artwork leaves for an edit box, so a style of ours brings ours down to that size, with
// plain dark text on white that stays readable at that height.
#include "winlayer/EditControl.h"

#include <gtk/gtk.h>

#include "platform/TextCodec.h"
#include "platform/UniqueHandle.h"
#include "winlayer/Messages.h"
#include "winlayer/internal/AccessibleView.h"
#include "winlayer/internal/Window.h"

namespace winlayer {

namespace {

constexpr const char* kStyleClass = "vur-edit";
constexpr const char* kStyle =
    "entry.vur-edit {"
    "  min-height: 0; min-width: 0; padding: 0 3px; margin: 0;"
    "  border: 1px solid #7a7a7a; border-radius: 0; box-shadow: none;"
    "  background-color: #ffffff; background-image: none; color: #101010;"
    "  font-family: \"Liberation Sans\", Arial, sans-serif; font-size: 11px;"
    "  font-weight: normal; caret-color: #101010; transition: none;"
    "}"
    "entry.vur-edit:focus { border-color: #3a6ea5; }";

}  // namespace

void InstallEditStyle() {
  static bool installed = false;
  if (installed || gdk_screen_get_default() == nullptr) return;
  const platform::GObjectPtr<GtkCssProvider> provider(gtk_css_provider_new());
  gtk_css_provider_load_from_data(provider.get(), kStyle, -1, nullptr);
  // The screen keeps its own reference.
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(),
                                            GTK_STYLE_PROVIDER(provider.get()),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  installed = true;
}

namespace {

// The overlay that holds the content view, made around it when there is none.
GtkOverlay* OverlayOf(GtkWidget* view) {
  GtkWidget* parent = gtk_widget_get_parent(view);
  if (GTK_IS_OVERLAY(parent)) return GTK_OVERLAY(parent);
  GtkWidget* overlay = gtk_overlay_new();
  g_object_ref(view);
  gtk_container_remove(GTK_CONTAINER(parent), view);
  gtk_container_add(GTK_CONTAINER(overlay), view);
  g_object_unref(view);
  gtk_container_add(GTK_CONTAINER(parent), overlay);
  gtk_widget_show(overlay);
  return GTK_OVERLAY(overlay);
}

bool CanHoldEditControls(WindowRef window) {
  return window != nullptr && window->contentView != nullptr &&
         gtk_widget_get_parent(window->contentView) != nullptr;
}

}  // namespace

bool PrepareEditControls(WindowRef window) {
  if (!CanHoldEditControls(window)) return false;
  OverlayOf(window->contentView);
  return true;
}

ControlRef CreateEditControl(WindowRef window, const ControlFrame& frame) {
  if (!CanHoldEditControls(window)) return nullptr;
  InstallEditStyle();
  UseAccessibleTypes();
  GtkOverlay* overlay = OverlayOf(window->contentView);
  GtkWidget* entry = gtk_entry_new();
  gtk_style_context_add_class(gtk_widget_get_style_context(entry), kStyleClass);
  gtk_entry_set_visibility(GTK_ENTRY(entry), TRUE);  // not a password field
  gtk_entry_set_has_frame(GTK_ENTRY(entry), TRUE);
  gtk_entry_set_width_chars(GTK_ENTRY(entry), 1);
  // Plain key input, composed by GTK itself: no input-method service to start and wait for.
  g_object_set(entry, "im-module", "gtk-im-context-simple", nullptr);
  gtk_widget_set_halign(entry, GTK_ALIGN_START);
  gtk_widget_set_valign(entry, GTK_ALIGN_START);
  gtk_widget_set_margin_start(entry, frame.x);
  gtk_widget_set_margin_top(entry, frame.y);
  gtk_widget_set_size_request(entry, frame.width, frame.height);
  gtk_overlay_add_overlay(overlay, entry);
  TrackControlPointer(window, entry);
  gtk_widget_show(entry);
  return entry;
}

void DestroyControl(ControlRef control) {
  if (control != nullptr) gtk_widget_destroy(control);
}

std::optional<std::u16string> ReadControlText(ControlRef control) {
  if (control == nullptr || !GTK_IS_ENTRY(control)) return std::nullopt;
  const gchar* text = gtk_entry_get_text(GTK_ENTRY(control));
  if (text == nullptr) return std::nullopt;
  return platform::Utf8ToUtf16(text);
}

std::optional<ControlFrame> FrameInContent(ControlRef control, WindowRef window) {
  if (control == nullptr || window == nullptr || window->contentView == nullptr) {
    return std::nullopt;
  }
  ControlFrame frame;
  // Before both are realized the place is unknown and stays 0, 0; the size is known.
  gtk_widget_translate_coordinates(control, window->contentView, 0, 0, &frame.x, &frame.y);
  frame.width = gtk_widget_get_allocated_width(control);
  frame.height = gtk_widget_get_allocated_height(control);
  return frame;
}

}  // namespace winlayer
