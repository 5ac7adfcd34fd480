// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/PictureDecoder.h"

#include <utility>

#include "platform/PngSurface.h"
#include "platform/PremultipliedPixel.h"

namespace platform {
namespace {

struct SizeGuard {
  int maxSide = 0;
  bool tooLarge = false;
  int width = 0;
  int height = 0;
};

// The loaders ask for the size to scale to as soon as they have read the picture's own;
// 0 x 0 makes them stop with an error before they allocate anything.
void OnSizePrepared(GdkPixbufLoader* loader, int width, int height, gpointer data) {
  auto* guard = static_cast<SizeGuard*>(data);
  guard->width = width;
  guard->height = height;
  if (!PictureFits(width, height, guard->maxSide)) {
    guard->tooLarge = true;
    gdk_pixbuf_loader_set_size(loader, 0, 0);
  }
}

// One loader over all the bytes; it is always closed, also when it refused them, so that
// it frees its state.
GObjectPtr<GdkPixbuf> DecodeAs(const char* type, std::span<const uint8_t> bytes, SizeGuard* guard) {
  GObjectPtr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new_with_type(type, nullptr));
  if (!loader) return nullptr;
  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(OnSizePrepared), guard);
  const bool written =
      gdk_pixbuf_loader_write(loader.get(), bytes.data(), bytes.size(), nullptr) != FALSE;
  const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr) != FALSE;
  GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
  if (!written || !closed || pixbuf == nullptr) return nullptr;
  // Held to the bound here too, whatever the loader did with the size it was given.
  if (!PictureFits(gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf), guard->maxSide)) {
    guard->tooLarge = true;
    guard->width = gdk_pixbuf_get_width(pixbuf);
    guard->height = gdk_pixbuf_get_height(pixbuf);
    return nullptr;
  }
  return GObjectPtr<GdkPixbuf>(GDK_PIXBUF(g_object_ref(pixbuf)));
}

// Whether the JPEG loader may be given bytes: only when their frame is Huffman-coded
// (baseline, extended or progressive), the JPEG every tool writes. The decoder spins
// without end on some arithmetic-coded frames of a few hundred bytes, which would keep the
// start screen from ever showing. The markers are walked as the decoder walks them: bytes
// before a marker are skipped, a marker's segment by its length.
bool IsHuffmanJpeg(std::span<const uint8_t> bytes) {
  if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8) return false;
  size_t at = 2;
  for (;;) {
    while (at < bytes.size() && bytes[at] != 0xFF) ++at;
    while (at < bytes.size() && bytes[at] == 0xFF) ++at;
    if (at >= bytes.size()) return false;
    const uint8_t marker = bytes[at++];
    if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) return true;
    // Any other frame, a scan or the end before a frame: nothing the decoder may take.
    const bool frame =
        marker >= 0xC3 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame || marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return false;
    // Stuffed zeros, restart markers and TEM stand alone; the rest carry a length.
    if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
    if (at + 2 > bytes.size()) return false;
    const size_t length = (size_t{bytes[at]} << 8) | bytes[at + 1];
    if (length < 2) return false;
    at += length;
  }
}

bool IsPlainEightBitPicture(const GdkPixbuf* pixbuf) {
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const bool hasAlpha = gdk_pixbuf_get_has_alpha(pixbuf) != FALSE;
  return gdk_pixbuf_get_colorspace(pixbuf) == GDK_COLORSPACE_RGB &&
         gdk_pixbuf_get_bits_per_sample(pixbuf) == 8 && channels == (hasAlpha ? 4 : 3);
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
    auto* out =
        reinterpret_cast<uint32_t*>(targetPixels + static_cast<std::ptrdiff_t>(row) * targetStride);
    for (int column = 0; column < width; ++column, in += channels) {
      const uint8_t alpha = hasAlpha ? in[3] : 0xFF;
      out[column] = PremultipliedArgb(in[0], in[1], in[2], alpha);
    }
  }
  cairo_surface_mark_dirty(surface);
}

// A JPEG through the toolkit's loader, copied into a surface.
void DecodeJpeg(std::span<const uint8_t> bytes, int maxSide, DecodedPicture* result) {
  SizeGuard guard{maxSide};
  const GObjectPtr<GdkPixbuf> pixbuf = DecodeAs("jpeg", bytes, &guard);
  if (guard.tooLarge) {
    result->tooLarge = true;
    result->format = "jpeg";
    result->declaredWidth = guard.width;
    result->declaredHeight = guard.height;
  }
  if (!pixbuf || !IsPlainEightBitPicture(pixbuf.get())) return;
  CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                                  gdk_pixbuf_get_width(pixbuf.get()),
                                                  gdk_pixbuf_get_height(pixbuf.get())));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return;
  CopyPixels(pixbuf.get(), surface.get());
  result->surface = std::move(surface);
  result->format = "jpeg";
}

void DecodePng(std::span<const uint8_t> bytes, int maxSide, DecodedPicture* result) {
  PngSize declared;
  result->surface = DecodePngSurface(bytes, maxSide, &declared);
  if (result->surface) {
    result->format = "png";
  } else if ((declared.width != 0 || declared.height != 0) &&
             !PictureFits(declared.width, declared.height, maxSide)) {
    result->tooLarge = true;
    result->format = "png";
    result->declaredWidth = declared.width;
    result->declaredHeight = declared.height;
  }
}

}  // namespace

void PrepareDecoderTypes() {
  g_type_ensure(GDK_TYPE_PIXBUF);
  g_type_ensure(GDK_TYPE_PIXBUF_ANIMATION);
  g_type_class_unref(g_type_class_ref(GDK_TYPE_PIXBUF_LOADER));
}

CairoSurface DecodePictureSurface(std::span<const uint8_t> bytes) {
  return DecodePicture(bytes).surface;
}

DecodedPicture DecodePicture(std::span<const uint8_t> bytes, int maxSide) {
  DecodedPicture result;
  if (bytes.empty()) return result;
  if (IsHuffmanJpeg(bytes)) DecodeJpeg(bytes, maxSide, &result);
  if (!result.surface) DecodePng(bytes, maxSide, &result);
  if (result.surface) {
    result.tooLarge = false;
    result.declaredWidth = cairo_image_surface_get_width(result.surface.get());
    result.declaredHeight = cairo_image_surface_get_height(result.surface.get());
  }
  return result;
}

}  // namespace platform
