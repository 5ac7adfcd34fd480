// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/internal/StopIcon.h"

#include "winlayer/StopIconPicture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/PremultipliedPixel.h"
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

cairo_surface_t* NewStopIconPicture(int size, std::string* source) {
  // Without a display there is no screen to take the theme from: a theme of our own then
  // finds the same default theme and its fallbacks. Loaded as a pixbuf and copied into the
  // surface here: the toolkit's own surface loader needs a display.
  const bool onScreen = gdk_screen_get_default() != nullptr;
  platform::GObjectPtr<GtkIconTheme> own(onScreen ? nullptr : gtk_icon_theme_new());
  GtkIconTheme* theme = onScreen ? gtk_icon_theme_get_default() : own.get();
  platform::GObjectPtr<GtkIconInfo> info(
      theme != nullptr
          ? gtk_icon_theme_lookup_icon(theme, kThemeIcon, size, GTK_ICON_LOOKUP_FORCE_SIZE)
          : nullptr);
  platform::ErrorSlot error;
  platform::GObjectPtr<GdkPixbuf> pixbuf(info ? gtk_icon_info_load_icon(info.get(), error.out())
                                              : nullptr);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  if (pixbuf && gdk_pixbuf_get_bits_per_sample(pixbuf.get()) == 8 &&
      gdk_pixbuf_get_n_channels(pixbuf.get()) >= 3) {
    const int width = std::min(size, gdk_pixbuf_get_width(pixbuf.get()));
    const int height = std::min(size, gdk_pixbuf_get_height(pixbuf.get()));
    const int channels = gdk_pixbuf_get_n_channels(pixbuf.get());
    const int stride = gdk_pixbuf_get_rowstride(pixbuf.get());
    const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf.get());
    cairo_surface_flush(surface);
    unsigned char* out = cairo_image_surface_get_data(surface);
    const int outStride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(out + static_cast<ptrdiff_t>(y) * outStride);
      for (int x = 0; x < width; ++x) {
        const guchar* p = pixels + static_cast<ptrdiff_t>(y) * stride + x * channels;
        row[x] = platform::PremultipliedArgb(p[0], p[1], p[2], channels == 4 ? p[3] : 255);
      }
    }
    cairo_surface_mark_dirty(surface);
    if (source != nullptr) *source = kThemeIcon;
    return surface;
  }
  {
    platform::CairoContext cr(cairo_create(surface));
    DrawStopSign(cr.get(), size);
  }
  if (source != nullptr) *source = "drawn";
  return surface;
}

GtkWidget* NewStopIcon() {
  const int scale = ScreenScale();
  if (GtkWidget* icon = ThemeIcon(scale)) return icon;
  return DrawnIcon(scale);
}

}  // namespace winlayer
