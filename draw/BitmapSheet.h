// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Where a kept rectangle of a picture lies in a bitmap made by KeepBitmapRects: the
// translation BitBlt applies to copies from and into such a bitmap.
#pragma once

#include <cairo.h>

// For a width x height rectangle at (*x, *y) of the picture's coordinates: true, with x
// and y moved to where it lies in surface, when one kept rectangle holds it all; false when
// none does. A surface not made by KeepBitmapRects takes every rectangle in place.
bool PlaceInSheet(cairo_surface_t* surface, int* x, int* y, int width, int height);

// Gives copy the places of sheet's kept rectangles, so that BitBlt finds a piece in a copy
// of the sheet's pixels (on the display) where it finds it in the sheet. The sheet keeps
// owning them: copy must not outlive it.
void ShareSheetPlaces(cairo_surface_t* sheet, cairo_surface_t* copy);
