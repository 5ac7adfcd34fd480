// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Bitmap surfaces: decoding pictures into them, making and releasing them.
#include "winlayer/Bitmap.h"

#include <cairo.h>
#include <gdk/gdk.h>

#include <cstdint>
#include <span>
#include <utility>

#include "platform/PictureDecoder.h"

namespace {

// Device pixels per point of the display the windows appear on (GDK_SCALE, or what the
// display reports); 1 without a display.
int DisplayScale() {
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = display != nullptr ? gdk_display_get_monitor(display, 0) : nullptr;
  const int scale = monitor != nullptr ? gdk_monitor_get_scale_factor(monitor) : 1;
  return scale > 1 ? scale : 1;
}

// On a display of more than one device pixel per point, the picture is enlarged to device
// pixels once, here, with a smooth filter, into a surface of that device scale; every
// copy from it afterwards moves device pixels 1:1, so nothing is resampled twice and
// geometry stays in points.
platform::CairoSurface AtDeviceScale(platform::CairoSurface picture) {
  const int scale = DisplayScale();
  if (!picture || scale == 1) return picture;
  const int width = cairo_image_surface_get_width(picture.get());
  const int height = cairo_image_surface_get_height(picture.get());
  platform::CairoSurface scaled(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * scale, height * scale));
  if (cairo_surface_status(scaled.get()) != CAIRO_STATUS_SUCCESS) return picture;
  cairo_surface_set_device_scale(scaled.get(), scale, scale);
  platform::CairoContext context(cairo_create(scaled.get()));
  cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(context.get(), picture.get(), 0, 0);
  // Padded at the edges, so the border pixels are not blended with transparency.
  cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_GOOD);
  cairo_paint(context.get());
  if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) return picture;
  return scaled;
}

}  // namespace

CGContextRef CreateBitmap(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_t* context = cairo_create(surface);
  cairo_surface_destroy(surface);  // the context keeps the surface alive
  if (cairo_status(context) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(context);
    return nullptr;
  }
  return context;
}

void ReleaseBitmap(CGContextRef bitmap) {
  if (bitmap != nullptr) cairo_destroy(bitmap);
}

CGContextRef LoadBitmapFromJP2(unsigned char* data, int length, CGContextRef /*ignored*/) {
  if (data == nullptr || length <= 0) return nullptr;
  return AdoptBitmapSurface(platform::DecodePictureSurface(
      std::span<const uint8_t>(data, static_cast<std::size_t>(length))));
}

CGContextRef AdoptBitmapSurface(platform::CairoSurface picture) {
  platform::CairoSurface surface = AtDeviceScale(std::move(picture));
  if (!surface) return nullptr;
  cairo_t* context = cairo_create(surface.get());  // it keeps the surface alive
  if (cairo_status(context) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(context);
    return nullptr;
  }
  return context;
}
