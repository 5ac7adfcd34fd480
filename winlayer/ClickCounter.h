// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Click counting of our own. GTK's 2BUTTON/3BUTTON events come in addition to the
// presses and never give messages; the count of a press is decided here from the
// desktop's double-click time and distance (GtkSettings gtk-double-click-time,
// gtk-double-click-distance).
//
// Use: each VurWindow has one (`clicks`); PointerInput.h calls Press for every
// GDK_BUTTON_PRESS. Tests may drive it directly with explicit limits.
#pragma once

#include <cstdint>

namespace winlayer {

struct DoubleClickLimits {
  uint32_t timeMs = 400;  // the longest time between two presses of one series
  int distance = 5;       // the farthest distance (pixels, per axis) between them
};

// The desktop's limits, read from the default GtkSettings at the time of the call.
DoubleClickLimits DesktopDoubleClickLimits();

class ClickCounter {
 public:
  // Counts a press of button at time (ms, the server's clock) at root position (x, y):
  // 1 for a first click, 2 when the press continues a series of the same button within
  // the limits, 3, 4, ... for further presses of that series.
  int Press(unsigned button, uint32_t time, double x, double y, DoubleClickLimits limits);

  // Forgets the series, e.g. when the pointer left for another window.
  void Reset() { m_count = 0; }

 private:
  int m_count = 0;
  unsigned m_button = 0;
  uint32_t m_time = 0;
  double m_x = 0, m_y = 0;
};

}  // namespace winlayer
