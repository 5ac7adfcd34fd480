// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/PictureOnDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo-xlib.h>
#include <cairo.h>

#include "draw/BitmapSheet.h"
#include "platform/UniqueHandle.h"

namespace winlayer {
namespace {

const cairo_user_data_key_t kCopyKey = {};

void DestroyCopy(void* copy) { cairo_destroy(static_cast<cairo_t*>(copy)); }

bool AtScaleOne(cairo_surface_t* surface) {
  double x = 1, y = 1;
  cairo_surface_get_device_scale(surface, &x, &y);
  return x == 1 && y == 1;
}

// The pixmap surface like target's with image's pixels, or null where the display cannot
// hold them as they are (no 32-bit pixmaps with alpha).
platform::CairoSurface CopyToDisplay(cairo_surface_t* target, cairo_surface_t* image) {
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  platform::CairoSurface copy(
      cairo_surface_create_similar(target, CAIRO_CONTENT_COLOR_ALPHA, width, height));
  if (cairo_surface_status(copy.get()) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_get_type(copy.get()) != CAIRO_SURFACE_TYPE_XLIB ||
      cairo_xlib_surface_get_depth(copy.get()) != 32 || !AtScaleOne(copy.get())) {
    return nullptr;
  }
  cairo_surface_flush(image);
  cairo_surface_flush(copy.get());
  // Cairo's ARGB32 is premultiplied 32-bit native-endian words: the ZPixmap of a depth-32
  // render format as it stands. The request goes over the connection, so the pixels need
  // no shared memory here; Xlib splits it where the server asks.
  XImage ximage{};
  ximage.width = width;
  ximage.height = height;
  ximage.format = ZPixmap;
  ximage.data = reinterpret_cast<char*>(cairo_image_surface_get_data(image));
  const int order = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? LSBFirst : MSBFirst;
  ximage.byte_order = order;
  ximage.bitmap_unit = 32;
  ximage.bitmap_bit_order = order;
  ximage.bitmap_pad = 32;
  ximage.depth = 32;
  ximage.bytes_per_line = cairo_image_surface_get_stride(image);
  ximage.bits_per_pixel = 32;
  ximage.red_mask = 0xff0000;
  ximage.green_mask = 0x00ff00;
  ximage.blue_mask = 0x0000ff;
  if (ximage.data == nullptr || XInitImage(&ximage) == 0) return nullptr;
  Display* display = cairo_xlib_surface_get_display(copy.get());
  const Drawable pixmap = cairo_xlib_surface_get_drawable(copy.get());
  GC gc = XCreateGC(display, pixmap, 0, nullptr);
  XPutImage(display, pixmap, gc, &ximage, 0, 0, 0, 0, static_cast<unsigned>(width),
            static_cast<unsigned>(height));
  XFreeGC(display, gc);
  cairo_surface_mark_dirty(copy.get());  // drawn behind cairo's back
  ShareSheetPlaces(image, copy.get());
  return copy;
}

}  // namespace

CGContextRef PictureOnDisplay(CGContextRef target, CGContextRef picture) {
  if (target == nullptr || picture == nullptr) return picture;
  cairo_surface_t* on = cairo_get_target(target);
  cairo_surface_t* image = cairo_get_target(picture);
  if (cairo_surface_get_type(on) != CAIRO_SURFACE_TYPE_XLIB || !AtScaleOne(on) ||
      cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32) {
    return picture;
  }
  if (auto* kept = static_cast<cairo_t*>(cairo_surface_get_user_data(image, &kCopyKey))) {
    // Only the display that holds it can paint from it without reading it back.
    if (cairo_xlib_surface_get_display(cairo_get_target(kept)) ==
        cairo_xlib_surface_get_display(on)) {
      return kept;
    }
    return picture;
  }
  const platform::CairoSurface copy = CopyToDisplay(on, image);
  if (!copy) return picture;
  platform::CairoContext context(cairo_create(copy.get()));  // it keeps the surface alive
  if (cairo_surface_set_user_data(image, &kCopyKey, context.get(), DestroyCopy) !=
      CAIRO_STATUS_SUCCESS) {
    return picture;
  }
  return context.release();  // the picture's data owns it now
}

void ForgetPictureOnDisplay(CGContextRef picture) {
  if (picture == nullptr) return;
  // Removing the data destroys the copy, and the pixmap with it.
  cairo_surface_set_user_data(cairo_get_target(picture), &kCopyKey, nullptr, nullptr);
}

}  // namespace winlayer
