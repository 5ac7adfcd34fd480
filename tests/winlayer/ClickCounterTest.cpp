// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Our own click counting: series of presses of one button within the double-click time
// and distance.
#include <gtest/gtest.h>

#include "winlayer/ClickCounter.h"

namespace {

constexpr winlayer::DoubleClickLimits kLimits{400, 5};

struct Press {
  unsigned button;
  uint32_t time;
  double x, y;
  int expected;
};

void Expect(std::initializer_list<Press> presses) {
  winlayer::ClickCounter counter;
  int index = 0;
  for (const Press& p : presses) {
    SCOPED_TRACE(index++);
    EXPECT_EQ(counter.Press(p.button, p.time, p.x, p.y, kLimits), p.expected);
  }
}

TEST(ClickCounter, CountsSeriesWithinTimeAndDistance) {
  // Single, double, triple and a fourth press keep counting.
  Expect({{1, 1000, 10, 10, 1}, {1, 1200, 10, 10, 2}, {1, 1500, 11, 9, 3}, {1, 1890, 12, 8, 4}});
  // Exactly at the limits still continues; one past them starts again.
  Expect({{1, 0, 0, 0, 1}, {1, 400, 5, 5, 2}, {1, 801, 5, 5, 1}});
  Expect({{1, 0, 0, 0, 1}, {1, 100, 6, 0, 1}, {1, 200, 6, -6, 1}});
  // Another button starts its own series.
  Expect({{1, 0, 0, 0, 1}, {3, 100, 0, 0, 1}, {3, 200, 0, 0, 2}, {1, 300, 0, 0, 1}});
  // The server clock wraps around.
  Expect({{1, 0xFFFFFF00u, 0, 0, 1}, {1, 0x40, 0, 0, 2}});
}

TEST(ClickCounter, ResetForgetsTheSeries) {
  winlayer::ClickCounter counter;
  EXPECT_EQ(counter.Press(1, 0, 0, 0, kLimits), 1);
  counter.Reset();
  EXPECT_EQ(counter.Press(1, 10, 0, 0, kLimits), 1);
}

TEST(ClickCounter, DesktopLimitsComeFromTheSettings) {
  // Without a display there are no settings; the defaults are the desktop's defaults.
  const auto limits = winlayer::DesktopDoubleClickLimits();
  EXPECT_GT(limits.timeMs, 0u);
  EXPECT_GE(limits.distance, 0);
}

}  // namespace
