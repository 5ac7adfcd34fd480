// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The text layout TextOut draws: a text in a style, at 72 dpi, with font fallback, one
// line per line of the text.
// Kept apart so that measuring and drawing use exactly the same layout.
#pragma once

#include <pango/pangocairo.h>

#include <string_view>
#include <vector>

#include "draw/TextStyle.h"
#include "platform/UniqueHandle.h"

using PangoLayoutHolder = platform::GObjectPtr<PangoLayout>;

// A layout of text for drawing into target in style: a line for each line of the text
// (never wrapped), 1 pt = 1 px. Null when the layout cannot be made.
PangoLayoutHolder MakeTextLayout(cairo_t* target, std::u16string_view text, const TextStyle& style);

// The same layout in context (from a font map of the caller's choice) for target.
PangoLayoutHolder MakeTextLayoutIn(PangoContext* context, cairo_t* target, std::u16string_view text,
                                   const TextStyle& style);

// Width in whole pixels of the ink of one of the layout's lines (its image's right -
// left); 0 past the last line.
int TextInkWidth(PangoLayout* layout, int line = 0);

// Where each line's baseline lies below the first one's, in whole pixels (0 first).
std::vector<int> LineBaselines(PangoLayout* layout);
