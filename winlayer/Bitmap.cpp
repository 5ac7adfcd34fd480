// Bitmap surfaces: decoding pictures into them, making and releasing them.
#include "winlayer/Bitmap.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <span>

#include "platform/PictureDecoder.h"

namespace {

uint8_t Premultiply(uint8_t component, uint8_t alpha) {
  const unsigned t = unsigned{component} * alpha + 0x80;
  return static_cast<uint8_t>(((t >> 8) + t) >> 8);
}

// Copies an 8-bit RGB or RGBA picture into an ARGB32 surface of the same size.
void CopyPixels(const GdkPixbuf* pixbuf, cairo_surface_t* surface) {
  const int width = gdk_pixbuf_get_width(pixbuf);
  const int height = gdk_pixbuf_get_height(pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const bool hasAlpha = gdk_pixbuf_get_has_alpha(pixbuf) != FALSE;
  const int sourceStride = gdk_pixbuf_get_rowstride(pixbuf);
  const guint8* sourcePixels = gdk_pixbuf_read_pixels(pixbuf);
  cairo_surface_flush(surface);
  unsigned char* targetPixels = cairo_image_surface_get_data(surface);
  const int targetStride = cairo_image_surface_get_stride(surface);
  for (int row = 0; row < height; ++row) {
    const guint8* in = sourcePixels + static_cast<std::ptrdiff_t>(row) * sourceStride;
    auto* out = reinterpret_cast<uint32_t*>(targetPixels +
                                            static_cast<std::ptrdiff_t>(row) * targetStride);
    for (int column = 0; column < width; ++column, in += channels) {
      const uint8_t alpha = hasAlpha ? in[3] : 0xFF;
      out[column] = (uint32_t{alpha} << 24) | (uint32_t{Premultiply(in[0], alpha)} << 16) |
                    (uint32_t{Premultiply(in[1], alpha)} << 8) | Premultiply(in[2], alpha);
    }
  }
  cairo_surface_mark_dirty(surface);
}

bool IsPlainEightBitPicture(const GdkPixbuf* pixbuf) {
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const bool hasAlpha = gdk_pixbuf_get_has_alpha(pixbuf) != FALSE;
  return gdk_pixbuf_get_colorspace(pixbuf) == GDK_COLORSPACE_RGB &&
         gdk_pixbuf_get_bits_per_sample(pixbuf) == 8 && channels == (hasAlpha ? 4 : 3);
}

}  // namespace

CGContextRef CreateBitmap(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_t* context = cairo_create(surface);
  cairo_surface_destroy(surface);  // the context keeps the surface alive
  if (cairo_status(context) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(context);
    return nullptr;
  }
  return context;
}

void ReleaseBitmap(CGContextRef bitmap) {
  if (bitmap != nullptr) cairo_destroy(bitmap);
}

CGContextRef LoadBitmapFromJP2(unsigned char* data, int length, CGContextRef /*ignored*/) {
  if (data == nullptr || length <= 0) return nullptr;
  const platform::DecodedPicture picture =
      platform::DecodePicture(std::span<const uint8_t>(data, static_cast<std::size_t>(length)));
  GdkPixbuf* pixbuf = picture.pixbuf.get();
  if (pixbuf == nullptr || !IsPlainEightBitPicture(pixbuf)) return nullptr;
  CGContextRef bitmap = CreateBitmap(gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf));
  if (bitmap == nullptr) return nullptr;
  CopyPixels(pixbuf, cairo_get_target(bitmap));
  return bitmap;
}
