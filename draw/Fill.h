// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Flat colours given as 0xRRGGBB, as style sheets and artwork write them.
#pragma once

typedef struct _cairo cairo_t;

namespace draw {

// Makes rgb the source of cr.
void SetSourceRgb(cairo_t* cr, unsigned long rgb);

// Fills the rectangle with rgb.
void FillRgb(cairo_t* cr, unsigned long rgb, double x, double y, double width, double height);

}  // namespace draw
