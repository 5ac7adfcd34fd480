// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "draw/EmptyField.h"

#include <cairo.h>

namespace draw {
namespace {

// Where the toolkit puts the caret of an empty field in this style (11 px face, 16 px
// field): just inside the padding, one pixel wide, the 11 px face's line (13 px) tall.
constexpr int kCaretLeft = 4;
constexpr int kCaretTop = 1;
constexpr int kCaretHeight = 13;

void Fill(cairo_t* cr, unsigned rgb, int x, int y, int width, int height) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0,
                       (rgb & 0xff) / 255.0);
  cairo_rectangle(cr, x, y, width, height);
  cairo_fill(cr);
}

}  // namespace

void DrawEmptyField(CGContextRef target, int x, int y, int width, int height, bool focused) {
  if (target == nullptr || width < 2 || height < 2) return;
  cairo_save(target);
  cairo_set_antialias(target, CAIRO_ANTIALIAS_NONE);
  Fill(target, focused ? kFieldFocusBorder : kFieldBorder, x, y, width, height);
  Fill(target, kFieldGround, x + 1, y + 1, width - 2, height - 2);
  if (focused) Fill(target, kFieldCaret, x + kCaretLeft, y + kCaretTop, 1, kCaretHeight);
  cairo_restore(target);
}

}  // namespace draw
