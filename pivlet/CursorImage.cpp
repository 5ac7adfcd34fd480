#include "pivlet/CursorImage.h"

#include <algorithm>

namespace pivlet {

GdkPixbuf* LoadCursorImage(const char* path) {
  GError* error = nullptr;
  GdkPixbuf* image = gdk_pixbuf_new_from_file(path, &error);
  g_clear_error(&error);
  return image;
}

HotSpot ClampHotSpot(HotSpot hotSpot, int width, int height) {
  const auto clamp = [](uint16_t value, int size) {
    return static_cast<uint16_t>(std::clamp<int>(value, 0, std::max(size - 1, 0)));
  };
  return HotSpot{clamp(hotSpot.x, width), clamp(hotSpot.y, height)};
}

GdkCursor* MakeCursor(GdkDisplay* display, GdkPixbuf* image, HotSpot hotSpot) {
  if (display == nullptr || image == nullptr) {
    return nullptr;
  }
  const int width = gdk_pixbuf_get_width(image);
  const int height = gdk_pixbuf_get_height(image);
  if (width <= 0 || height <= 0) {
    return nullptr;
  }
  const HotSpot inside = ClampHotSpot(hotSpot, width, height);
  return gdk_cursor_new_from_pixbuf(display, image, inside.x, inside.y);
}

}  // namespace pivlet
