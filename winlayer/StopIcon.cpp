// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/StopIcon.h"

#include <cmath>

#include "platform/UniqueHandle.h"

namespace winlayer {
namespace {

constexpr const char* kThemeIcon = "dialog-error";
constexpr int kFallbackSize = 48;  // points, the toolkit's dialog icon size

int ScreenScale() {
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = display != nullptr ? gdk_display_get_monitor(display, 0) : nullptr;
  return monitor != nullptr ? gdk_monitor_get_scale_factor(monitor) : 1;
}

// A red octagon with a white border and a white bar across: the classic stop sign.
void DrawStopSign(cairo_t* cr, double size) {
  const double centre = size / 2;
  const double radius = size / 2 - 2;  // the border stays inside
  cairo_new_path(cr);
  for (int corner = 0; corner < 8; ++corner) {
    const double angle = M_PI / 8 + corner * M_PI / 4;
    cairo_line_to(cr, centre + radius * std::cos(angle), centre + radius * std::sin(angle));
  }
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.80, 0.07, 0.07);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, size / 16);
  cairo_stroke(cr);
  cairo_rectangle(cr, size * 0.22, size * 0.42, size * 0.56, size * 0.16);
  cairo_fill(cr);
}

GtkWidget* DrawnIcon(int scale) {
  platform::CairoSurface surface(cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, kFallbackSize * scale, kFallbackSize * scale));
  cairo_surface_set_device_scale(surface.get(), scale, scale);
  {
    platform::CairoContext cr(cairo_create(surface.get()));
    DrawStopSign(cr.get(), kFallbackSize);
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
