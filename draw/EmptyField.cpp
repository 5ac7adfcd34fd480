// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "draw/EmptyField.h"

#include <cairo.h>

#include "draw/Fill.h"
#include "platform/CairoSave.h"

namespace draw {
namespace {

// Where the toolkit puts the caret of an empty field in this style (11 px face, 16 px
// field): just inside the padding, one pixel wide, the 11 px face's line (13 px) tall.
constexpr int kCaretLeft = 4;
constexpr int kCaretTop = 1;
constexpr int kCaretHeight = 13;

}  // namespace

void DrawEmptyField(CGContextRef target, int x, int y, int width, int height, bool focused) {
  if (target == nullptr || width < 2 || height < 2) return;
  const platform::CairoSaved saved(target);
  cairo_set_antialias(target, CAIRO_ANTIALIAS_NONE);
  FillRgb(target, focused ? kFieldFocusBorder : kFieldBorder, x, y, width, height);
  FillRgb(target, kFieldGround, x + 1, y + 1, width - 2, height - 2);
  if (focused) FillRgb(target, kFieldCaret, x + kCaretLeft, y + kCaretTop, 1, kCaretHeight);
}

}  // namespace draw
