// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Text for the preview's likenesses of toolkit windows, laid out as the toolkit would:
// the desktop's sans-serif face, wrapped at a width or cut with "…".
#pragma once

#include <cairo.h>

#include <string>

namespace vurpack {

struct TextLook {
  double points = 10;
  bool bold = false;
  int wrapWidth = -1;      // pixels; -1: one paragraph per line, unwrapped
  bool ellipsize = false;  // cut at wrapWidth with "…" instead of wrapping
};

// The size text takes in that look.
void MeasureText(cairo_t* cr, const std::u16string& text, const TextLook& look, int* width,
                 int* height);
// Draws text from its top left at (x, y) in the current source colour.
void DrawText(cairo_t* cr, double x, double y, const std::u16string& text, const TextLook& look);

}  // namespace vurpack
