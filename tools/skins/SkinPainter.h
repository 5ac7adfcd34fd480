// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Small drawing helpers for the demo skins: filled, outlined and labelled rectangles and
// buttons, over cairo's own text (the generator runs at build time, before any font setup
// of the launcher exists).
#pragma once

#include <cairo.h>

#include <string_view>

#include "tools/skins/SkinSheet.h"

namespace skins {

struct Colour {
  double r;
  double g;
  double b;
};

void FillRect(cairo_t* cr, Rect where, Colour fill);
void OutlineRect(cairo_t* cr, Rect where, Colour line);
// Draws text centred on (cx, baseline y) at the largest size up to maxSize that fits maxWidth.
void CentredText(cairo_t* cr, std::string_view text, double cx, double y, double maxSize,
                 double maxWidth, Colour colour);
void LeftText(cairo_t* cr, std::string_view text, double x, double y, double size, Colour colour);
// A button face: vertical gradient, 1 px frame, label in the middle.
void ButtonFace(cairo_t* cr, Rect where, bool high, std::string_view label);
// A labelled sheet picture: a tinted panel with its label and its source rectangle.
void LabelledPanel(cairo_t* cr, Rect where, Colour fill, std::string_view label);

}  // namespace skins
