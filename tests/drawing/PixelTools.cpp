// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "PixelTools.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include "platform/UniqueHandle.h"

namespace drawtest {

namespace {

// The stride counts bytes, so the offset is added to the byte pointer before the cast to pixels. y
// is not checked here, and callers that write through the result must flush first and mark the
// surface dirty afterwards.
uint32_t* Row(cairo_surface_t* surface, int y) {
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) +
                                     static_cast<std::ptrdiff_t>(y) *
                                         cairo_image_surface_get_stride(surface));
}

// cairo hands over the PNG in chunks, so each call appends to the vector passed as closure.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<unsigned char>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

uint32_t PixelAt(CGContextRef bitmap, int x, int y) {
  cairo_surface_t* surface = cairo_get_target(bitmap);
  // Drawing still pending in cairo has to reach the memory before it is read directly. x and y
  // index stored pixels, so a translation on the context has no effect here.
  cairo_surface_flush(surface);
  return Row(surface, y)[x];
}

int WidthOf(CGContextRef bitmap) { return cairo_image_surface_get_width(cairo_get_target(bitmap)); }
int HeightOf(CGContextRef bitmap) {
  return cairo_image_surface_get_height(cairo_get_target(bitmap));
}

void FillWith(CGContextRef bitmap, const std::function<uint32_t(int x, int y)>& colour) {
  cairo_surface_t* surface = cairo_get_target(bitmap);
  cairo_surface_flush(surface);
  for (int y = 0; y < HeightOf(bitmap); ++y) {
    for (int x = 0; x < WidthOf(bitmap); ++x) Row(surface, y)[x] = colour(x, y);
  }
  // Tells cairo that the memory changed behind its back, so that it drops anything cached from the
  // old pixels.
  cairo_surface_mark_dirty(surface);
}

// Pixel (x, y) ends up at index y * width + x.
std::vector<uint32_t> Pixels(CGContextRef bitmap) {
  std::vector<uint32_t> all;
  for (int y = 0; y < HeightOf(bitmap); ++y) {
    for (int x = 0; x < WidthOf(bitmap); ++x) all.push_back(PixelAt(bitmap, x, y));
  }
  return all;
}

std::vector<unsigned char> EncodePng(int width, int height,
                                     const std::function<uint32_t(int x, int y)>& colour) {
  // Written through cairo, so the colours are premultiplied here first.
  BitmapHolder bitmap(CreateBitmap(width, height));
  FillWith(bitmap.get(), [&](int x, int y) {
    const uint32_t c = colour(x, y);
    const uint32_t a = Alpha(c);
    // Adding 127 rounds to nearest: 0xFF at alpha 0x80 gives (255 * 128 + 127) / 255 = 128, or
    // 0x80. At alpha 0 every colour becomes 0.
    auto mul = [a](uint32_t v) { return (v * a + 127) / 255; };
    return (a << 24) | (mul(Red(c)) << 16) | (mul(Green(c)) << 8) | mul(Blue(c));
  });
  std::vector<unsigned char> bytes;
  cairo_surface_write_to_png_stream(cairo_get_target(bitmap.get()), AppendBytes, &bytes);
  return bytes;
}

std::vector<unsigned char> EncodeJpeg(int width, int height,
                                      const std::function<uint32_t(int x, int y)>& colour) {
  const platform::GObjectPtr<GdkPixbuf> pixbuf(
      gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height));
  guchar* pixels = gdk_pixbuf_get_pixels(pixbuf.get());
  // Rows may be padded beyond width * 3 bytes, so they are stepped by the stride.
  const int stride = gdk_pixbuf_get_rowstride(pixbuf.get());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t c = colour(x, y);
      guchar* p = pixels + y * stride + x * 3;
      p[0] = Red(c);
      p[1] = Green(c);
      p[2] = Blue(c);
    }
  }
  gchar* buffer = nullptr;
  gsize size = 0;
  gdk_pixbuf_save_to_buffer(pixbuf.get(), &buffer, &size, "jpeg", nullptr, "quality", "100",
                            nullptr);
  // The caller has to free the buffer, so held takes it over; the returned vector copies the bytes
  // before held is destroyed.
  const platform::GText held(buffer);
  return std::vector<unsigned char>(buffer, buffer + size);
}

std::optional<Box> InkBounds(CGContextRef bitmap) {
  std::optional<Box> box;
  for (int y = 0; y < HeightOf(bitmap); ++y) {
    for (int x = 0; x < WidthOf(bitmap); ++x) {
      if (Alpha(PixelAt(bitmap, x, y)) == 0) continue;
      // The first inked pixel seeds all four sides, and a bitmap without ink returns no box. Ink
      // at (4, 1) and (2, 3) starts as {4, 1, 4, 1} and grows to {2, 1, 4, 3}.
      if (!box) box = Box{x, y, x, y};
      box->left = std::min(box->left, x);
      box->right = std::max(box->right, x);
      box->top = std::min(box->top, y);
      box->bottom = std::max(box->bottom, y);
    }
  }
  return box;
}

}  // namespace drawtest
