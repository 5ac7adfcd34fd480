// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// A bitmap of only the rectangles of a picture that are drawn, so that a sheet of pieces
// costs the memory of its pieces, not of the whole picture.
#include "draw/BitmapSheet.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "draw/Bitmap.h"
#include "platform/CairoSave.h"

namespace {

// A filtered copy at a fractional scale reads one neighbour on each side; two leave room.
constexpr int kRim = 2;
constexpr int kOpenBelow = 1 << 20;

struct Placed {
  BitmapRect where;  // in the picture
  int dx;            // picture to sheet
  int dy;
};

using SheetMap = std::vector<Placed>;

const cairo_user_data_key_t kSheetMapKey = {};

void FreeSheetMap(void* map) { delete static_cast<SheetMap*>(map); }

bool Holds(const BitmapRect& outer, int x, int y, int width, int height) {
  return x >= outer.x && y >= outer.y && x + width <= outer.x + outer.width &&
         y + height <= outer.y + outer.height;
}

BitmapRect WithRim(const BitmapRect& r) {
  return {r.x - kRim, r.y - kRim, r.width + 2 * kRim, r.height + 2 * kRim};
}

}  // namespace

bool PlaceInSheet(cairo_surface_t* surface, int* x, int* y, int width, int height) {
  const auto* map =
      static_cast<const SheetMap*>(cairo_surface_get_user_data(surface, &kSheetMapKey));
  if (map == nullptr) return true;
  for (const Placed& p : *map) {
    if (Holds(p.where, *x, *y, width, height)) {
      *x += p.dx;
      *y += p.dy;
      return true;
    }
  }
  return false;
}

CGContextRef KeepBitmapRects(CGContextRef picture, std::span<const BitmapRect> kept) {
  if (picture == nullptr) return nullptr;
  cairo_surface_t* source = cairo_get_target(picture);
  cairo_surface_flush(source);
  auto map = std::make_unique<SheetMap>();
  // The first rectangle in place; the others, tallest first, below it, each with its rim.
  std::vector<BitmapRect> others;
  for (size_t i = 0; i < kept.size(); ++i) {
    const BitmapRect& r = kept[i];
    if (r.width <= 0 || r.height <= 0) continue;
    const bool inEarlier = std::any_of(
        kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(i), [&r](const BitmapRect& k) {
          return k.width > 0 && k.height > 0 && Holds(k, r.x, r.y, r.width, r.height);
        });
    if (inEarlier) continue;
    if (map->empty()) {
      map->push_back({r, 0, 0});
    } else {
      others.push_back(r);
    }
  }
  if (map->empty()) return CreateBitmap(1, 1);
  std::stable_sort(others.begin(), others.end(),
                   [](const BitmapRect& a, const BitmapRect& b) { return a.height > b.height; });
  const BitmapRect first = WithRim(map->front().where);
  int width = std::max(cairo_image_surface_get_width(source), first.x + first.width);
  for (const BitmapRect& r : others) width = std::max(width, r.width + 2 * kRim);
  // Below it, each piece where it ends highest: a free column is split into the part
  // beside the piece and the part under it.
  const int top = std::max(0, first.y + first.height);
  std::vector<BitmapRect> free = {{0, top, width, kOpenBelow}};
  int height = std::max(1, top);
  for (const BitmapRect& r : others) {
    const BitmapRect rim = WithRim(r);
    auto best = free.end();
    for (auto f = free.begin(); f != free.end(); ++f) {
      if (f->width < rim.width || f->height < rim.height) continue;
      if (best == free.end() || f->y < best->y || (f->y == best->y && f->x < best->x)) best = f;
    }
    const BitmapRect at = *best;  // the first column is open below: one always fits
    free.erase(best);
    free.push_back({at.x + rim.width, at.y, at.width - rim.width, at.height});
    free.push_back({at.x, at.y + rim.height, rim.width, at.height - rim.height});
    map->push_back({r, at.x - rim.x, at.y - rim.y});
    height = std::max(height, at.y + rim.height);
  }
  CGContextRef sheet = CreateBitmap(width, height);
  if (sheet == nullptr) return nullptr;
  // Each rectangle with its rim, pixel for pixel; what lies outside the picture stays clear.
  cairo_set_operator(sheet, CAIRO_OPERATOR_SOURCE);
  for (const Placed& p : *map) {
    const BitmapRect rim = WithRim(p.where);
    const platform::CairoSaved saved(sheet);
    cairo_rectangle(sheet, rim.x + p.dx, rim.y + p.dy, rim.width, rim.height);
    cairo_clip(sheet);
    cairo_set_source_surface(sheet, source, p.dx, p.dy);
    cairo_paint(sheet);
  }
  cairo_set_operator(sheet, CAIRO_OPERATOR_OVER);
  cairo_surface_t* target = cairo_get_target(sheet);
  cairo_surface_flush(target);
  if (cairo_surface_set_user_data(target, &kSheetMapKey, map.get(), FreeSheetMap) !=
      CAIRO_STATUS_SUCCESS) {
    ReleaseBitmap(sheet);
    return nullptr;
  }
  map.release();
  return sheet;
}

void ShareSheetPlaces(cairo_surface_t* sheet, cairo_surface_t* copy) {
  void* map = cairo_surface_get_user_data(sheet, &kSheetMapKey);
  if (map != nullptr) cairo_surface_set_user_data(copy, &kSheetMapKey, map, nullptr);
}
