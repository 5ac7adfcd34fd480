// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// KeepBitmapRects: a sheet of kept pieces draws every kept rectangle exactly as the whole
// picture did at every whole scale, takes copies into its first rectangle, and draws nothing
// from what it did not keep.
#include <gtest/gtest.h>

#include <cairo.h>

#include <vector>

#include "PixelTools.h"
#include "draw/Bitmap.h"

using namespace drawtest;

namespace {

// Every pixel different, some partly transparent (premultiplied: colour at most alpha).
uint32_t Varied(int x, int y) {
  const uint32_t a = (x + y) % 3 == 0 ? 0x80 : 0xFF;
  const uint32_t r = (x * 7) & 0xFF, g = (y * 5) & 0xFF, b = (x + y) & 0xFF;
  auto cap = [a](uint32_t c) { return c > a ? a : c; };
  return (a << 24) | (cap(r) << 16) | (cap(g) << 8) | cap(b);
}

constexpr int kWidth = 300;
constexpr int kHeight = 200;

// The first one stays in place; pieces at the picture's edges and corner, one inside
// another, two side by side.
const std::vector<BitmapRect> kKept = {
    {0, 0, 300, 50},  {10, 60, 80, 30},  {280, 150, 20, 50}, {0, 170, 40, 30},
    {20, 65, 10, 10}, {100, 60, 30, 20}, {130, 60, 30, 20},  {150, 120, 70, 40},
};

BitmapHolder Picture() {
  BitmapHolder picture(CreateBitmap(kWidth, kHeight));
  FillWith(picture.get(), Varied);
  return picture;
}

// rect copied from source onto a marked target of that size at scale.
std::vector<uint32_t> Drawn(CGContextRef source, const BitmapRect& r, double scale) {
  const int w = static_cast<int>(r.width * scale + 0.999),
            h = static_cast<int>(r.height * scale + 0.999);
  BitmapHolder target(CreateBitmap(w, h));
  FillWith(target.get(), [](int, int) { return 0xFF204060u; });
  cairo_surface_set_device_scale(cairo_get_target(target.get()), scale, scale);
  BitBlt(target.get(), 0, 0, r.width, r.height, source, r.x, r.y, 0);
  cairo_surface_flush(cairo_get_target(target.get()));
  return Pixels(target.get());
}

}  // namespace

TEST(BitmapSheet, DrawsEveryKeptRectangleAsThePictureDid) {
  BitmapHolder picture = Picture();
  BitmapHolder sheet(KeepBitmapRects(picture.get(), kKept));
  ASSERT_TRUE(sheet);
  EXPECT_LT(WidthOf(sheet.get()) * HeightOf(sheet.get()), kWidth * kHeight);
  // Part of a kept rectangle too, as a button drawn narrower than its piece.
  std::vector<BitmapRect> drawn = kKept;
  drawn.push_back({152, 121, 5, 23});
  // The toolkit gives a window whole device pixels per point.
  for (double scale : {1.0, 2.0, 3.0}) {
    for (const BitmapRect& r : drawn) {
      EXPECT_EQ(Drawn(sheet.get(), r, scale), Drawn(picture.get(), r, scale))
          << r.x << "," << r.y << " " << r.width << "x" << r.height << " at " << scale;
    }
  }
}

TEST(BitmapSheet, CopiesIntoTheFirstRectangleLandInPlace) {
  BitmapHolder picture = Picture();
  BitmapHolder sheet(KeepBitmapRects(picture.get(), kKept));
  // As the start screen lays a piece kept below over the band.
  BitBlt(picture.get(), 200, 5, 70, 40, picture.get(), 150, 120, 0);
  BitBlt(sheet.get(), 200, 5, 70, 40, sheet.get(), 150, 120, 0);
  EXPECT_EQ(Drawn(sheet.get(), kKept[0], 1), Drawn(picture.get(), kKept[0], 1));
}

TEST(BitmapSheet, DrawsNothingFromOrIntoWhatItDidNotKeep) {
  BitmapHolder picture = Picture();
  BitmapHolder sheet(KeepBitmapRects(picture.get(), kKept));
  BitmapHolder target(CreateBitmap(50, 50));
  FillWith(target.get(), [](int, int) { return 0xFF204060u; });
  const std::vector<uint32_t> before = Pixels(target.get());
  // Outside every kept rectangle, and across the edge of one.
  BitBlt(target.get(), 0, 0, 40, 40, sheet.get(), 200, 60, 0);
  BitBlt(target.get(), 0, 0, 40, 40, sheet.get(), 70, 60, 0);
  EXPECT_EQ(Pixels(target.get()), before);
  const std::vector<uint32_t> kept = Pixels(sheet.get());
  BitBlt(sheet.get(), 0, 100, 20, 20, target.get(), 0, 0, 0);
  EXPECT_EQ(Pixels(sheet.get()), kept);
  EXPECT_EQ(KeepBitmapRects(nullptr, kKept), nullptr);
}
