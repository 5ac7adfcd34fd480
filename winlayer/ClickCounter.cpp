// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/ClickCounter.h"

#include <gtk/gtk.h>

#include <cmath>

namespace winlayer {

DoubleClickLimits DesktopDoubleClickLimits() {
  DoubleClickLimits limits;
  GtkSettings* settings = gtk_settings_get_default();
  // Without settings the struct's 400 ms and 5 pixels stand, as they do for a negative value
  // below.
  if (!settings) return limits;
  gint time = 0, distance = 0;
  g_object_get(settings, "gtk-double-click-time", &time, "gtk-double-click-distance", &distance,
               nullptr);
  if (time >= 0) limits.timeMs = static_cast<uint32_t>(time);
  if (distance >= 0) limits.distance = distance;
  return limits;
}

// Each press is measured against the one before, not the first of its series: with 400 ms, presses
// of one button at 1000, 1300 and 1650 in one spot count 1, 2, 3.
int ClickCounter::Press(unsigned button, uint32_t time, double x, double y,
                        DoubleClickLimits limits) {
  // The server clock is unsigned and wraps; the difference still measures forward time.
  const bool continues = m_count > 0 && button == m_button && time - m_time <= limits.timeMs &&
                         std::fabs(x - m_x) <= limits.distance &&
                         std::fabs(y - m_y) <= limits.distance;
  m_count = continues ? m_count + 1 : 1;
  // Stored even when the series broke, since the next press is compared with this one.
  m_button = button;
  m_time = time;
  m_x = x;
  m_y = y;
  return m_count;
}

}  // namespace winlayer
