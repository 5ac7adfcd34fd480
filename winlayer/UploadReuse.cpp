// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/UploadReuse.h"

#include <cairo-xlib.h>
#include <cairo.h>

namespace winlayer {

void ReuseUploadMemory(CGContextRef target) {
  if (target == nullptr) return;
  cairo_surface_t* surface = cairo_get_target(target);
  // Only an Xlib surface has the Display that XSync needs, so other targets return here.
  if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_XLIB) return;
  // False keeps events already queued; True would discard them.
  XSync(cairo_xlib_surface_get_display(surface), False);
}

}  // namespace winlayer
