// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/PreviewText.h"

#include <pango/pangocairo.h>

#include "platform/TextCodec.h"
#include "platform/UniqueHandle.h"

namespace vurpack {
namespace {

using Layout = platform::GObjectPtr<PangoLayout>;

// Builds the layout for both MeasureText and DrawText, so the same text and look give the size
// that is then drawn. Pango counts in units of 1/PANGO_SCALE: 10 points become 10 * 1024 = 10240.
Layout MakeLayout(cairo_t* cr, const std::u16string& text, const TextLook& look) {
  Layout layout(pango_cairo_create_layout(cr));
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, "Sans");
  pango_font_description_set_size(font, static_cast<int>(look.points * PANGO_SCALE));
  pango_font_description_set_weight(font, look.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout.get(), font);
  // The layout keeps its own copy of the description, so this one is freed here.
  pango_font_description_free(font);
  // Without a positive wrapWidth, ellipsize has no effect and the text stays unwrapped.
  if (look.wrapWidth > 0) {
    pango_layout_set_width(layout.get(), look.wrapWidth * PANGO_SCALE);
    if (look.ellipsize) {
      pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    } else {
      pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
  }
  const std::string utf8 = platform::Utf16ToUtf8(text);
  // The length is in UTF-8 bytes, not characters.
  pango_layout_set_text(layout.get(), utf8.c_str(), static_cast<int>(utf8.size()));
  return layout;
}

}  // namespace

void MeasureText(cairo_t* cr, const std::u16string& text, const TextLook& look, int* width,
                 int* height) {
  const Layout layout = MakeLayout(cr, text, look);
  pango_layout_get_pixel_size(layout.get(), width, height);
}

void DrawText(cairo_t* cr, double x, double y, const std::u16string& text, const TextLook& look) {
  const Layout layout = MakeLayout(cr, text, look);
  // Pango draws with the layout's top left corner at the current point, not at the baseline.
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout.get());
}

}  // namespace vurpack
