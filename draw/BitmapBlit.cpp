// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// BitBlt: a 1:1 rectangle copy, composited source-over and clipped to the target
// rectangle. The source surface is painted in place; nothing of it is copied first.
#include <cairo.h>

#include <cmath>

#include "draw/Bitmap.h"
#include "draw/BitmapSheet.h"
#include "platform/CairoSave.h"

int BitBlt(CGContextRef target, int x, int y, int width, int height, CGContextRef source, int xSrc,
           int ySrc, unsigned long /*rop*/) {
  if (target == nullptr || source == nullptr || width <= 0 || height <= 0) return 1;
  cairo_surface_t* picture = cairo_get_target(source);
  // A sheet of kept pieces (KeepBitmapRects) holds them elsewhere than the picture did.
  if (!PlaceInSheet(picture, &xSrc, &ySrc, width, height) ||
      !PlaceInSheet(cairo_get_target(target), &x, &y, width, height)) {
    return 1;
  }
  cairo_surface_flush(picture);
  const platform::CairoSaved saved(target);
  cairo_new_path(target);
  cairo_rectangle(target, x, y, width, height);
  cairo_clip(target);
  cairo_set_operator(target, CAIRO_OPERATOR_OVER);
  cairo_set_source_surface(target, picture, static_cast<double>(x) - xSrc,
                           static_cast<double>(y) - ySrc);
  // The target's device scale is the window's monitor's as it is painted now (GTK
  // repaints when it changes): whole device pixels per point copy each pixel into a block.
  double xScale = 1, yScale = 1;
  cairo_surface_get_device_scale(cairo_get_target(target), &xScale, &yScale);
  const bool whole = xScale == std::floor(xScale) && yScale == std::floor(yScale);
  cairo_pattern_set_filter(cairo_get_source(target),
                           whole ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
  cairo_paint(target);
  return 1;
}
