// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Bitmap surfaces: decoding pictures into them, making and releasing them.
#include "draw/Bitmap.h"

#include <cairo.h>

#include <cstdint>
#include <span>
#include <utility>

#include "platform/PictureDecoder.h"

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

CGContextRef AdoptBitmapSurface(platform::CairoSurface surface) {
  if (!surface) return nullptr;
  cairo_t* context = cairo_create(surface.get());  // it keeps the surface alive
  if (cairo_status(context) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(context);
    return nullptr;
  }
  return context;
}
