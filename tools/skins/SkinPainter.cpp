// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Drawing helpers of the skin generator.
#include "tools/skins/SkinPainter.h"

#include <algorithm>
#include <string>

namespace skins {

namespace {

void SetColour(cairo_t* cr, Colour c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// Measures the advance, not the ink, so trailing spaces count. The result holds for the font and
// size set on cr at that moment, so both must be set before the call.
double TextWidth(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents.x_advance;
}

// The rectangle {10, 20, 30, 40} becomes "10,20  30x40": position first, then size.
std::string Describe(Rect r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + "  " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

}  // namespace

void FillRect(cairo_t* cr, Rect where, Colour fill) {
  SetColour(cr, fill);
  cairo_rectangle(cr, where.x, where.y, where.width, where.height);
  cairo_fill(cr);
}

void OutlineRect(cairo_t* cr, Rect where, Colour line) {
  SetColour(cr, line);
  cairo_set_line_width(cr, 1.0);
  // Cairo centres a stroke on its path, so the path is set in by half a pixel to keep a 1 px line
  // sharp and inside the rectangle. With x = 0 and width = 10 the path runs from 0.5 to 9.5 and
  // the ink covers 0 to 10.
  cairo_rectangle(cr, where.x + 0.5, where.y + 0.5, where.width - 1.0, where.height - 1.0);
  cairo_stroke(cr);
}

void CentredText(cairo_t* cr, std::string_view text, double cx, double y, double maxSize,
                 double maxWidth, Colour colour) {
  // Cairo wants a text that ends in a zero byte, which a string_view does not promise.
  const std::string s(text);
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  double size = maxSize;
  cairo_set_font_size(cr, size);
  // Shrinks in half-point steps, 13.0 to 12.5 and so on, and stops at 5.0 even if the text is
  // still too wide; it then overhangs maxWidth on both sides.
  while (size > 5.0 && TextWidth(cr, s) > maxWidth) {
    size -= 0.5;
    cairo_set_font_size(cr, size);
  }
  SetColour(cr, colour);
  // Measured again, since the loop may have changed the size.
  cairo_move_to(cr, cx - TextWidth(cr, s) / 2.0, y);
  cairo_show_text(cr, s.c_str());
}

void LeftText(cairo_t* cr, std::string_view text, double x, double y, double size, Colour colour) {
  const std::string s(text);
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  SetColour(cr, colour);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, s.c_str());
}

void ButtonFace(cairo_t* cr, Rect where, bool high, std::string_view label) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, where.y, 0, where.y + where.height);
  if (high) {
    cairo_pattern_add_color_stop_rgb(gradient, 0.0, 1.0, 0.85, 0.35);
    cairo_pattern_add_color_stop_rgb(gradient, 1.0, 0.95, 0.45, 0.05);
  } else {
    cairo_pattern_add_color_stop_rgb(gradient, 0.0, 0.35, 0.55, 0.85);
    cairo_pattern_add_color_stop_rgb(gradient, 1.0, 0.10, 0.22, 0.50);
  }
  cairo_set_source(cr, gradient);
  cairo_rectangle(cr, where.x, where.y, where.width, where.height);
  cairo_fill(cr);
  // The context holds its own reference to the source, so this gives up just the one made here.
  cairo_pattern_destroy(gradient);
  OutlineRect(cr, where, high ? Colour{1.0, 1.0, 0.8} : Colour{0.05, 0.08, 0.2});
  const Colour ink = high ? Colour{0.25, 0.08, 0.0} : Colour{1.0, 1.0, 1.0};
  // Half the height, capped at 20: a button 30 high gets 15, one 50 high gets 20. The baseline
  // then goes 0.35 of that size below the middle, because text drawn with its baseline on the
  // middle would sit too high.
  const double size = std::min(where.height * 0.5, 20.0);
  CentredText(cr, label, where.x + where.width / 2.0, where.y + where.height / 2.0 + size * 0.35,
              size, where.width - 6.0, ink);
}

void LabelledPanel(cairo_t* cr, Rect where, Colour fill, std::string_view label) {
  FillRect(cr, where, fill);
  OutlineRect(cr, where, {1.0, 1.0, 1.0});
  CentredText(cr, label, where.x + where.width / 2.0, where.y + 16.0, 13.0, where.width - 8.0,
              {1.0, 1.0, 1.0});
  CentredText(cr, Describe(where), where.x + where.width / 2.0, where.y + where.height - 5.0, 9.0,
              where.width - 8.0, {0.9, 0.9, 0.9});
}

}  // namespace skins
