// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/internal/StopIcon.h"

#include "platform/StopIconPicture.h"
#include "platform/UniqueHandle.h"

namespace winlayer {
namespace {

constexpr const char* kThemeIcon = platform::kStopIconName;
constexpr int kFallbackSize = 48;  // points, the toolkit's dialog icon size

int ScreenScale() {
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = display != nullptr ? gdk_display_get_monitor(display, 0) : nullptr;
  return monitor != nullptr ? gdk_monitor_get_scale_factor(monitor) : 1;
}

GtkWidget* DrawnIcon(int scale) {
  platform::CairoSurface surface(cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, kFallbackSize * scale, kFallbackSize * scale));
  cairo_surface_set_device_scale(surface.get(), scale, scale);
  {
    platform::CairoContext cr(cairo_create(surface.get()));
    platform::DrawStopSign(cr.get(), kFallbackSize);
  }
  // The image keeps its own reference.
  GtkWidget* image = gtk_image_new_from_surface(surface.get());
  gtk_widget_set_name(image, "drawn");
  return image;
}

// Loaded here rather than by the image, so that an icon the theme lists but cannot load
// (a picture format without its loader) falls back to ours instead of failing later.
GtkWidget* ThemeIcon(int scale) {
  GtkIconTheme* theme = gtk_icon_theme_get_default();
  if (theme == nullptr) return nullptr;
  platform::GObjectPtr<GtkIconInfo> info(gtk_icon_theme_lookup_icon_for_scale(
      theme, kThemeIcon, kFallbackSize, scale, GTK_ICON_LOOKUP_FORCE_SIZE));
  if (!info) return nullptr;
  platform::ErrorSlot error;
  platform::CairoSurface surface(gtk_icon_info_load_surface(info.get(), nullptr, error.out()));
  if (!surface) return nullptr;
  GtkWidget* image = gtk_image_new_from_surface(surface.get());
  gtk_widget_set_name(image, kThemeIcon);
  return image;
}

}  // namespace

GtkWidget* NewStopIcon() {
  const int scale = ScreenScale();
  if (GtkWidget* icon = ThemeIcon(scale)) return icon;
  return DrawnIcon(scale);
}

}  // namespace winlayer
