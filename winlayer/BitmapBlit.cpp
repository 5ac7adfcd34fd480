// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// BitBlt: a 1:1 rectangle copy, composited source-over and clipped to the target
// rectangle. The source surface is painted in place; nothing of it is copied first.
#include <cairo.h>

#include "winlayer/Bitmap.h"

int BitBlt(CGContextRef target, int x, int y, int width, int height, CGContextRef source, int xSrc,
           int ySrc, unsigned long /*rop*/) {
  if (target == nullptr || source == nullptr || width <= 0 || height <= 0) return 1;
  cairo_surface_t* picture = cairo_get_target(source);
  cairo_surface_flush(picture);
  cairo_save(target);
  cairo_new_path(target);
  cairo_rectangle(target, x, y, width, height);
  cairo_clip(target);
  cairo_set_operator(target, CAIRO_OPERATOR_OVER);
  cairo_set_source_surface(target, picture, static_cast<double>(x) - xSrc,
                           static_cast<double>(y) - ySrc);
  cairo_pattern_set_filter(cairo_get_source(target), CAIRO_FILTER_NEAREST);
  cairo_paint(target);
  cairo_restore(target);
  return 1;
}
