#include "winlayer/ClickCounter.h"

#include <gtk/gtk.h>

#include <cmath>

namespace winlayer {

DoubleClickLimits DesktopDoubleClickLimits() {
  DoubleClickLimits limits;
  GtkSettings* settings = gtk_settings_get_default();
  if (!settings) return limits;
  gint time = 0, distance = 0;
  g_object_get(settings, "gtk-double-click-time", &time, "gtk-double-click-distance",
               &distance, nullptr);
  if (time >= 0) limits.timeMs = static_cast<uint32_t>(time);
  if (distance >= 0) limits.distance = distance;
  return limits;
}

int ClickCounter::Press(unsigned button, uint32_t time, double x, double y,
                        DoubleClickLimits limits) {
  // The server clock is unsigned and wraps; the difference still measures forward time.
  const bool continues = count_ > 0 && button == button_ && time - time_ <= limits.timeMs &&
                         std::fabs(x - x_) <= limits.distance &&
                         std::fabs(y - y_) <= limits.distance;
  count_ = continues ? count_ + 1 : 1;
  button_ = button;
  time_ = time;
  x_ = x;
  y_ = y;
  return count_;
}

}  // namespace winlayer
