// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "draw/Fill.h"

#include <cairo.h>

namespace draw {

// Red is the high byte here, the reverse of ChannelsOf: 0x3a6ea5 gives 58, 110 and 165, each over
// 255.
void SetSourceRgb(cairo_t* cr, unsigned long rgb) {
  cairo_set_source_rgb(cr, static_cast<double>((rgb >> 16) & 0xff) / 255.0,
                       static_cast<double>((rgb >> 8) & 0xff) / 255.0,
                       static_cast<double>(rgb & 0xff) / 255.0);
}

// Leaves rgb as the context's source; cairo_fill clears the path.
void FillRgb(cairo_t* cr, unsigned long rgb, double x, double y, double width, double height) {
  SetSourceRgb(cr, rgb);
  cairo_rectangle(cr, x, y, width, height);
  cairo_fill(cr);
}

}  // namespace draw
