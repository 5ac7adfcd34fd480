// The text layout TextOut draws: one line in a style, at 72 dpi, with font fallback.
// Kept apart so that measuring and drawing use exactly the same layout.
#pragma once

#include <pango/pangocairo.h>

#include <memory>
#include <string_view>

#include "winlayer/TextStyle.h"

struct PangoLayoutUnref {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using PangoLayoutHolder = std::unique_ptr<PangoLayout, PangoLayoutUnref>;

// A layout of text for drawing into target in style: the whole text as one line (line
// breaks are not applied), 1 pt = 1 px. Null when the layout cannot be made.
PangoLayoutHolder MakeTextLayout(cairo_t* target, std::u16string_view text,
                                 const TextStyle& style);

// Width in whole pixels of the ink of the layout's only line (its image's right - left).
int TextInkWidth(PangoLayout* layout);
