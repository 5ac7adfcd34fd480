// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/StopIconPicture.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/PremultipliedPixel.h"
#include "platform/UniqueHandle.h"

namespace platform {
namespace {

constexpr const char* kThemeIcon = kStopIconName;

}  // namespace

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

cairo_surface_t* NewStopIconPicture(int size, std::string* source) {
  // Without a display there is no screen to take the theme from: a theme of our own then
  // finds the same default theme and its fallbacks. Loaded as a pixbuf and copied into the
  // surface here: the toolkit's own surface loader needs a display.
  const bool onScreen = gdk_screen_get_default() != nullptr;
  GObjectPtr<GtkIconTheme> own(onScreen ? nullptr : gtk_icon_theme_new());
  GtkIconTheme* theme = onScreen ? gtk_icon_theme_get_default() : own.get();
  GObjectPtr<GtkIconInfo> info(
      theme != nullptr
          ? gtk_icon_theme_lookup_icon(theme, kThemeIcon, size, GTK_ICON_LOOKUP_FORCE_SIZE)
          : nullptr);
  ErrorSlot error;
  GObjectPtr<GdkPixbuf> pixbuf(info ? gtk_icon_info_load_icon(info.get(), error.out()) : nullptr);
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
        row[x] = PremultipliedArgb(p[0], p[1], p[2], channels == 4 ? p[3] : 255);
      }
    }
    cairo_surface_mark_dirty(surface);
    if (source != nullptr) *source = kThemeIcon;
    return surface;
  }
  {
    CairoContext cr(cairo_create(surface));
    DrawStopSign(cr.get(), size);
  }
  if (source != nullptr) *source = "drawn";
  return surface;
}

}  // namespace platform
