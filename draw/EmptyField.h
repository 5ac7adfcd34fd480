// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The resting look of the window layer's empty edit field, drawn without a display: so the
// start screen can draw its sign-up box before the box exists, and the publisher's preview
// can draw the dialog's fields, with the pixels the real field shows.
#pragma once

#include "draw/DrawTypes.h"

namespace draw {

// The field's style in numbers (0xRRGGBB); the window layer's style sheet says the same.
inline constexpr unsigned kFieldGround = 0xffffff;
inline constexpr unsigned kFieldBorder = 0x7a7a7a;
inline constexpr unsigned kFieldFocusBorder = 0x3a6ea5;
inline constexpr unsigned kFieldCaret = 0x101010;

// Paints an empty field at (x, y) of width x height (focused: with its caret, as the
// toolkit draws it with blinking off). Nothing for a null target or a field under 2x2.
void DrawEmptyField(CGContextRef target, int x, int y, int width, int height, bool focused);

}  // namespace draw
