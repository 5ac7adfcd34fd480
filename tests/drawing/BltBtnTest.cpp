// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// BltBtn: pieces from the button sheet laid left to right, by look, with their offsets.
#include <gtest/gtest.h>

#include "PixelTools.h"
#include "screens/ButtonSheet.h"

using namespace drawtest;

// The button sheet lives with the start screen; this test provides its own.
CGContextRef g_hBmpDc = nullptr;

namespace {

// Each 10x10 block of the sheet has its own colour, by block column and row.
uint32_t Block(int x, int y) {
  return 0xFF000000u | uint32_t(x / 10) << 16 | uint32_t(y / 10) << 8;
}
constexpr uint32_t kMarker = 0xFF000080;

class BltBtnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_sheet.reset(CreateBitmap(100, 100));
    FillWith(m_sheet.get(), Block);
    g_hBmpDc = m_sheet.get();
    m_target.reset(CreateBitmap(60, 40));
    FillWith(m_target.get(), [](int, int) { return kMarker; });
  }
  void TearDown() override { g_hBmpDc = nullptr; }

  // What the target must show: marker, except rectangles each filled from a sheet spot.
  struct Expected {
    int x, y, width, height, sheetX, sheetY;
  };
  void ExpectTarget(const std::vector<Expected>& placed) {
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 60; ++x) {
        uint32_t want = kMarker;
        for (const Expected& e : placed) {
          if (x >= e.x && x < e.x + e.width && y >= e.y && y < e.y + e.height) {
            want = Block(e.sheetX + x - e.x, e.sheetY + y - e.y);
          }
        }
        ASSERT_EQ(PixelAt(m_target.get(), x, y), want) << x << "," << y;
      }
    }
  }

  BitmapHolder m_sheet;
  BitmapHolder m_target;
  // Left cap, middle, right cap: normal looks in row 0, highlighted ones in row 50.
  ButtonPiece m_left{0, 0, 0, 50, 5, 10, 2};
  ButtonPiece m_middle{10, 0, 10, 50, 20, 10, 0};
  ButtonPiece m_right{30, 0, 30, 50, 5, 14, -1};
};

}  // namespace

TEST_F(BltBtnTest, NormalLookPlacesPiecesWithTheirOffsets) {
  BltBtn(m_target.get(), 10, 20, false, 3, &m_left, &m_middle, &m_right);
  ExpectTarget({{10, 22, 5, 10, 0, 0}, {15, 20, 20, 10, 10, 0}, {35, 19, 5, 14, 30, 0}});
}

TEST_F(BltBtnTest, HighlightedLookUsesTheHighlightedSpots) {
  BltBtn(m_target.get(), 0, 5, true, 2, &m_left, &m_middle);
  ExpectTarget({{0, 7, 5, 10, 0, 50}, {5, 5, 20, 10, 10, 50}});
}

TEST_F(BltBtnTest, CountLimitsThePiecesDrawn) {
  const std::vector<uint32_t> untouched = Pixels(m_target.get());
  BltBtn(m_target.get(), 10, 20, false, 0, &m_left, &m_middle);
  BltBtn(m_target.get(), 10, 20, true, -3, &m_left);
  EXPECT_EQ(Pixels(m_target.get()), untouched);
  BltBtn(m_target.get(), 10, 20, false, 1, &m_left, &m_middle);
  ExpectTarget({{10, 22, 5, 10, 0, 0}});
}

TEST_F(BltBtnTest, ACountBeyondThePiecesGivenDrawsOnlyThoseGiven) {
  BltBtn(m_target.get(), 0, 0, false, 5, &m_middle);
  ExpectTarget({{0, 0, 20, 10, 10, 0}});
}

TEST_F(BltBtnTest, WithoutASheetNothingIsDrawn) {
  g_hBmpDc = nullptr;
  const std::vector<uint32_t> untouched = Pixels(m_target.get());
  BltBtn(m_target.get(), 0, 0, true, 3, &m_left, &m_middle, &m_right);
  EXPECT_EQ(Pixels(m_target.get()), untouched);
}
