// The text layout TextOut draws: one line in a style, at 72 dpi, with font fallback.
// Kept apart so that measuring and drawing use exactly the same layout.
#pragma once

#include <pango/pangocairo.h>

#include <string_view>

#include "platform/UniqueHandle.h"
#include "winlayer/TextStyle.h"

using PangoLayoutHolder = platform::GObjectPtr<PangoLayout>;

// A layout of text for drawing into target in style: the whole text as one line (line
// breaks are not applied), 1 pt = 1 px. Null when the layout cannot be made.
PangoLayoutHolder MakeTextLayout(cairo_t* target, std::u16string_view text,
                                 const TextStyle& style);

// Width in whole pixels of the ink of the layout's only line (its image's right - left).
int TextInkWidth(PangoLayout* layout);
