// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// TextOut and its helpers: text in the shared style, with its baseline starting at the
// given point, optionally centred on it by the width of its ink.
#include "draw/Text.h"

#include <cairo.h>

#include "draw/ColourChannels.h"
#include "draw/TextBound.h"
#include "draw/TextLayout.h"
#include "draw/TextStyle.h"
#include "platform/CairoSave.h"

int g_TextAlign = 0;

namespace {

constexpr int kAlignCentre = 2;

// Drawing still works before the settings object made the style: the defaults apply.
const TextStyle& CurrentStyle() {
  static const TextStyle fallback;
  return g_style != nullptr ? *g_style : fallback;
}

}  // namespace

void SetTextColor(unsigned long colour) {
  if (g_style == nullptr) return;
  const draw::ColourChannels channels = draw::ChannelsOf(colour);
  g_style->red = static_cast<float>(channels.red);
  g_style->green = static_cast<float>(channels.green);
  g_style->blue = static_cast<float>(channels.blue);
  g_style->alpha = 1.0f;
}

void SetTextFont(const char* fullName, int size) {
  if (g_style == nullptr) return;
  g_style->fontName = fullName != nullptr ? fullName : "";
  g_style->size = size;
}

void TextOut(CGContextRef target, int x, int y, const std::u16string* text, int /*length*/) {
  if (target == nullptr || text == nullptr) return;
  const TextStyle& style = CurrentStyle();
  // A text longer than the screen is cut before layout, which costs by its length.
  const std::u16string shown = draw::BoundText(*text, draw::kDrawnTextLimit);
  PangoLayoutHolder layout = MakeTextLayout(target, shown, style);
  if (!layout) return;
  const platform::CairoSaved saved(target);
  cairo_set_source_rgba(target, style.red, style.green, style.blue, 1.0);
  // A line break starts a new line below, each line centred on its own when centring.
  const std::vector<int> baselines = LineBaselines(layout.get());
  for (size_t line = 0; line < baselines.size(); ++line) {
    const int index = static_cast<int>(line);
    int penX = x;
    if (g_TextAlign == kAlignCentre) penX = x - TextInkWidth(layout.get(), index) / 2;
    cairo_move_to(target, penX, y + baselines[line]);
    pango_cairo_show_layout_line(target, pango_layout_get_line_readonly(layout.get(), index));
  }
  cairo_new_path(target);  // leave no current point behind for the caller's drawing
}

void TextOutHelp(CGContextRef target, int x, int y, const std::u16string* text, int length,
                 unsigned long colour1, unsigned long colour2) {
  SetTextColor(colour1);
  TextOut(target, x, y, text, length);
  SetTextColor(colour2);
  TextOut(target, x + 1, y, text, length);
}
