// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Builds the one-line Pango layout used by TextOut; the artwork assumes 72 dpi, so the
// pangocairo context is set to it instead of Pango's default 96.
#include "draw/TextLayout.h"

#include "platform/TextCodec.h"
#include "platform/UniqueHandle.h"

namespace {

constexpr double kTextResolution = 72.0;

using FontDescription = platform::UniqueHandle<PangoFontDescription, pango_font_description_free>;
using LayoutIter = platform::UniqueHandle<PangoLayoutIter, pango_layout_iter_free>;

// A full name such as "Arial Bold Italic" is a family followed by style words, which is
// how Pango reads a description. A name ending in a number ("Wingdings 2") would read as
// a size, so such a name is taken whole as the family.
FontDescription FontByFullName(const std::string& fullName) {
  FontDescription description(pango_font_description_from_string(fullName.c_str()));
  if ((pango_font_description_get_set_fields(description.get()) & PANGO_FONT_MASK_SIZE) != 0) {
    description.reset(pango_font_description_new());
    pango_font_description_set_family(description.get(), fullName.c_str());
  }
  return description;
}

FontDescription DescriptionFor(const TextStyle& style) {
  FontDescription description(style.fontName.empty() ? pango_font_description_new()
                                                     : FontByFullName(style.fontName).release());
  if (style.size > 0) {
    pango_font_description_set_size(description.get(), style.size * PANGO_SCALE);
  }
  return description;
}

}  // namespace

namespace {

PangoLayoutHolder Fill(PangoLayoutHolder layout, std::u16string_view text, const TextStyle& style) {
  if (!layout) return nullptr;
  PangoContext* context = pango_layout_get_context(layout.get());
  pango_cairo_context_set_resolution(context, kTextResolution);
  // The same rendering on every backend: left to the target, X11 takes the X server's font
  // settings and Wayland the desktop's, and the same text came out in other pixels.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_layout_context_changed(layout.get());
  // No width: a line ends only where the text has a line break.
  pango_layout_set_font_description(layout.get(), DescriptionFor(style).get());
  const std::string utf8 = platform::Utf16ToUtf8(text);
  pango_layout_set_text(layout.get(), utf8.data(), static_cast<int>(utf8.size()));
  return layout;
}

}  // namespace

PangoLayoutHolder MakeTextLayout(cairo_t* target, std::u16string_view text,
                                 const TextStyle& style) {
  if (target == nullptr || cairo_status(target) != CAIRO_STATUS_SUCCESS) return nullptr;
  return Fill(PangoLayoutHolder(pango_cairo_create_layout(target)), text, style);
}

PangoLayoutHolder MakeTextLayoutIn(PangoContext* context, cairo_t* target, std::u16string_view text,
                                   const TextStyle& style) {
  if (context == nullptr || target == nullptr || cairo_status(target) != CAIRO_STATUS_SUCCESS) {
    return nullptr;
  }
  pango_cairo_update_context(target, context);
  return Fill(PangoLayoutHolder(pango_layout_new(context)), text, style);
}

int TextInkWidth(PangoLayout* layout, int line) {
  PangoLayoutLine* wanted = pango_layout_get_line_readonly(layout, line);
  if (wanted == nullptr) return 0;
  PangoRectangle ink{};
  pango_layout_line_get_pixel_extents(wanted, &ink, nullptr);
  return ink.width;
}

std::vector<int> LineBaselines(PangoLayout* layout) {
  std::vector<int> baselines;
  const LayoutIter iter(pango_layout_get_iter(layout));
  if (!iter) return baselines;
  const int first = pango_layout_iter_get_baseline(iter.get());
  do {
    baselines.push_back(PANGO_PIXELS(pango_layout_iter_get_baseline(iter.get()) - first));
  } while (pango_layout_iter_next_line(iter.get()));
  return baselines;
}
