// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Drawing the two skin pictures with every piece's rectangle and name on them.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <string_view>

namespace skins {

// The words that make a sheet the demo's or a publisher's template.
struct SheetWords {
  std::string_view title;   // across the upper picture
  std::string_view banner;  // inside the left banner
};

// The lower sheet at full size (kLowerWidth x kLowerHeight); a surface of only the used
// 397 rows gets every piece and leaves out the legend below them.
void DrawLower(cairo_t* cr, const SheetWords& words);
// The upper picture, kUpperWidth x kUpperHeight, with rulers every 50 pixels.
void DrawUpper(cairo_t* cr, const SheetWords& words);

// Draws a width x height picture and writes it as PNG; false when it cannot be written.
// Opaque (RGB24) unless told otherwise; an ARGB32 picture starts transparent.
bool WritePicture(int width, int height, const std::function<void(cairo_t*)>& draw,
                  const std::string& path, cairo_format_t format = CAIRO_FORMAT_RGB24);

}  // namespace skins
