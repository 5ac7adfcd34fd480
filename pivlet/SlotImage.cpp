// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "pivlet/SlotImage.h"

#include <cstddef>

#include "pivlet/CursorImage.h"

namespace pivlet {

// Turns a cursor file into a decoded picture with its hot spot, and a decoded picture into packed
// pixels for a cursor maker. Loading reads the file once and takes both parts from the same bytes;
// the first step that fails ends it with nothing.
std::optional<SlotImage> LoadSlotImage(const char* path, std::string* problem) {
  const std::optional<std::vector<std::byte>> bytes = ReadCursorFile(path, problem);
  if (!bytes) {
    return std::nullopt;
  }
  const std::optional<HotSpot> hotSpot = ReadCursorHotSpot(*bytes);
  // ReadCursorHotSpot has no way to pass back a reason, so it is given here.
  if (!hotSpot) {
    *problem = "is too short to hold a cursor header";
    return std::nullopt;
  }
  SlotImage loaded{DecodeCursorImage(*bytes, problem), *hotSpot};
  if (!loaded.image) {
    return std::nullopt;
  }
  return loaded;
}

std::vector<uint32_t> ArgbPixels(GdkPixbuf* image, Alpha alpha) {
  const int width = gdk_pixbuf_get_width(image);
  const int height = gdk_pixbuf_get_height(image);
  const int channels = gdk_pixbuf_get_n_channels(image);
  const int stride = gdk_pixbuf_get_rowstride(image);
  // The fourth byte is read only when the picture has four channels as well as the flag.
  const bool hasAlpha = gdk_pixbuf_get_has_alpha(image) && channels >= 4;
  // Only 8-bit RGB(A) exists in gdk-pixbuf; anything else gives no pixels rather than a guess.
  if (width <= 0 || height <= 0 || channels < 3 || gdk_pixbuf_get_bits_per_sample(image) != 8) {
    return {};
  }
  const guint8* rows = gdk_pixbuf_read_pixels(image);
  std::vector<uint32_t> pixels;
  pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    // Rows may be padded, so each start comes from the stride, not from where the last row ended.
    const guint8* pixel = rows + static_cast<ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; ++x, pixel += channels) {
      const uint32_t a = hasAlpha ? pixel[3] : 255;
      uint32_t r = pixel[0];
      uint32_t g = pixel[1];
      uint32_t b = pixel[2];
      if (alpha == Alpha::kPremultiplied) {
        // Adding 127 rounds to nearest: 200 at alpha 127 gives (25400 + 127) / 255 = 100, where
        // plain division gives 99.
        r = (r * a + 127) / 255;
        g = (g * a + 127) / 255;
        b = (b * a + 127) / 255;
      }
      pixels.push_back(a << 24 | r << 16 | g << 8 | b);
    }
  }
  return pixels;
}

}  // namespace pivlet
