// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// BitBlt: exact 1:1 copies, clipping to the target rectangle, copies within one surface,
// compositing over the target, and the calls that must draw nothing.
#include <gtest/gtest.h>

#include <cairo.h>

#include "PixelTools.h"
#include "draw/Bitmap.h"

using namespace drawtest;

namespace {

// Every pixel different: x in red and blue, y in green (and the top of blue).
uint32_t Unique(int x, int y) {
  return 0xFF000000u | (uint32_t(x & 0xFF) << 16) | (uint32_t(y & 0xFF) << 8) |
         uint32_t(((x >> 8) & 0x0F) | ((y >> 8) << 4));
}

constexpr uint32_t kMarker = 0xFF204060;

BitmapHolder Filled(int width, int height, uint32_t (*colour)(int, int)) {
  BitmapHolder bitmap(CreateBitmap(width, height));
  FillWith(bitmap.get(), colour);
  return bitmap;
}

BitmapHolder Plain(int width, int height, uint32_t colour) {
  BitmapHolder bitmap(CreateBitmap(width, height));
  FillWith(bitmap.get(), [colour](int, int) { return colour; });
  return bitmap;
}

}  // namespace

TEST(BitBlt, WholePictureIntoAPaintContextIsUpright) {
  BitmapHolder picture = Filled(30, 20, Unique);
  // A paint context draws in the view's coordinates; here the view sits at (5, 7) of
  // the window's surface, as a toolkit's drawing context would have it.
  BitmapHolder window = Plain(50, 40, kMarker);
  cairo_translate(window.get(), 5, 7);
  EXPECT_EQ(BitBlt(window.get(), 0, 0, 30, 20, picture.get(), 0, 0, 0), 1);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 50; ++x) {
      const bool inside = x >= 5 && x < 35 && y >= 7 && y < 27;
      ASSERT_EQ(PixelAt(window.get(), x, y), inside ? Unique(x - 5, y - 7) : kMarker)
          << x << "," << y;
    }
  }
}

TEST(BitBlt, CopiesRowsWithinOneSurface) {
  // The start screen moves rows 153-237 of its sheet up to rows 6-90, beside the source.
  BitmapHolder sheet = Filled(700, 240, Unique);
  EXPECT_EQ(BitBlt(sheet.get(), 460, 6, 240, 85, sheet.get(), 0, 153, 0), 1);
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 700; ++x) {
      const bool copied = x >= 460 && y >= 6 && y <= 90;
      ASSERT_EQ(PixelAt(sheet.get(), x, y), copied ? Unique(x - 460, y + 147) : Unique(x, y))
          << x << "," << y;
    }
  }
}

TEST(BitBlt, SourceRectanglesReachingPastTheEdgeChangeOnlyTheCoveredPart) {
  struct Case {
    int xSrc, ySrc;
  };
  // Past the right and bottom edges, and before the left and top ones.
  for (Case c : {Case{30, 30}, Case{-10, -15}, Case{45, -5}}) {
    BitmapHolder source = Filled(50, 50, Unique);
    BitmapHolder target = Plain(60, 60, kMarker);
    BitBlt(target.get(), 10, 10, 40, 40, source.get(), c.xSrc, c.ySrc, 0);
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 60; ++x) {
        const int sx = x - 10 + c.xSrc, sy = y - 10 + c.ySrc;
        const bool inTarget = x >= 10 && x < 50 && y >= 10 && y < 50;
        const bool covered = inTarget && sx >= 0 && sx < 50 && sy >= 0 && sy < 50;
        ASSERT_EQ(PixelAt(target.get(), x, y), covered ? Unique(sx, sy) : kMarker)
            << "case " << c.xSrc << "," << c.ySrc << " at " << x << "," << y;
      }
    }
  }
}

TEST(BitBlt, DrawsNothingForEmptyRectanglesOrAbsentSurfaces) {
  BitmapHolder source = Filled(20, 20, Unique);
  BitmapHolder target = Plain(20, 20, kMarker);
  const std::vector<uint32_t> before = Pixels(target.get());
  struct Case {
    int width, height;
  };
  for (Case c : {Case{0, 10}, Case{10, 0}, Case{-5, 10}, Case{10, -1}, Case{0, 0}}) {
    EXPECT_EQ(BitBlt(target.get(), 0, 0, c.width, c.height, source.get(), 0, 0, 0), 1);
  }
  EXPECT_EQ(BitBlt(target.get(), 0, 0, 10, 10, nullptr, 0, 0, 0), 1);
  EXPECT_EQ(BitBlt(nullptr, 0, 0, 10, 10, source.get(), 0, 0, 0), 1);
  EXPECT_EQ(Pixels(target.get()), before);
}

TEST(BitBlt, CompositesOverTheTargetByAlpha) {
  BitmapHolder source(CreateBitmap(3, 1));
  // Premultiplied: half-covering red, fully transparent, opaque green.
  FillWith(source.get(), [](int x, int) -> uint32_t {
    return x == 0 ? 0x80800000 : x == 1 ? 0x00000000 : 0xFF00FF00;
  });
  BitmapHolder target = Plain(3, 1, 0xFF0000FF);
  BitBlt(target.get(), 0, 0, 3, 1, source.get(), 0, 0, 0);
  const uint32_t blended = PixelAt(target.get(), 0, 0);
  EXPECT_EQ(Alpha(blended), 0xFF);
  EXPECT_EQ(Red(blended), 0x80);
  EXPECT_NEAR(Blue(blended), 0x7F, 1);
  EXPECT_EQ(PixelAt(target.get(), 1, 0), 0xFF0000FFu);
  EXPECT_EQ(PixelAt(target.get(), 2, 0), 0xFF00FF00u);
}

TEST(BitBlt, LeavesTheTargetsDrawingStateAsItWas) {
  BitmapHolder source = Filled(10, 10, Unique);
  BitmapHolder target = Plain(10, 10, kMarker);
  cairo_set_source_rgb(target.get(), 1, 0, 0);
  BitBlt(target.get(), 0, 0, 5, 5, source.get(), 0, 0, 0);
  // The rest of the target can still be painted: the clip was given back.
  cairo_paint(target.get());
  EXPECT_EQ(PixelAt(target.get(), 9, 9), 0xFFFF0000u);
}
