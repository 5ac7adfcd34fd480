// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/PngSurface.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

#include "platform/PremultipliedPixel.h"

namespace platform {
namespace {

struct ByteReader {
  std::span<const uint8_t> bytes;
  size_t at = 0;
};

void ReadBytes(png_structp png, png_bytep out, size_t count) {
  auto* reader = static_cast<ByteReader*>(png_get_io_ptr(png));
  if (count > reader->bytes.size() - reader->at) png_error(png, "the picture is cut short");
  std::memcpy(out, reader->bytes.data() + reader->at, count);
  reader->at += count;
}

[[noreturn]] void OnError(png_structp png, png_const_charp) { longjmp(png_jmpbuf(png), 1); }
void OnWarning(png_structp, png_const_charp) {}

// RGBA bytes, as libpng wrote them, to native ARGB32 words with alpha premultiplied.
void ToPremultipliedArgb(cairo_surface_t* surface, int width, int height) {
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int row = 0; row < height; ++row) {
    unsigned char* p = data + static_cast<std::ptrdiff_t>(row) * stride;
    auto* out = reinterpret_cast<uint32_t*>(p);
    for (int column = 0; column < width; ++column, p += 4) {
      out[column] = PremultipliedArgb(p[0], p[1], p[2], p[3]);
    }
  }
}

// Everything libpng may jump out of lives in this one function, with no object whose
// destructor a jump would skip: the surface and the row table are freed by hand.
cairo_surface_t* Decode(std::span<const uint8_t> bytes, int maxSide, PngSize* declared) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (png == nullptr) return nullptr;
  png_infop info = png_create_info_struct(png);
  ByteReader reader{bytes, 0};
  cairo_surface_t* volatile surface = nullptr;
  png_bytep* volatile rows = nullptr;
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_free(png, rows);
    if (surface != nullptr) cairo_surface_destroy(surface);
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    return nullptr;
  }
  png_set_read_fn(png, &reader, ReadBytes);
#ifdef PNG_IGNORE_ADLER32
  // Every chunk's CRC already guards the compressed bytes the zlib checksum would.
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  // Only the chunks a picture is drawn from are read; every other one (text, profiles,
  // unknown kinds) is skipped without libpng allocating the length it claims, which in a
  // damaged file can be gigabytes the file does not hold.
  static constexpr png_byte kDrawnFrom[] = {'t', 'R', 'N', 'S', '\0'};
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, kDrawnFrom, 1);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (declared != nullptr) *declared = {static_cast<int>(width), static_cast<int>(height)};
  if (width == 0 || height == 0 || width > static_cast<png_uint_32>(maxSide) ||
      height > static_cast<png_uint_32>(maxSide)) {
    png_error(png, "the picture is beyond the size bound");
  }
  const int colour = png_get_color_type(png, info);
  const int depth = png_get_bit_depth(png, info);
  // Without alpha or a transparent colour every pixel is opaque: premultiplying changes
  // nothing, so libpng can write the surface's own words and the second pass is saved.
  const bool transparentColour = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  const bool opaque = (colour & PNG_COLOR_MASK_ALPHA) == 0 && !transparentColour;
  if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (transparentColour) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_strip_16(png);
  if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) {
    png_set_gray_to_rgb(png);
  }
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  if (opaque) png_set_bgr(png);  // B, G, R, 0xFF: the little-endian word 0xFFRRGGBB
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
#else
  // Opaque: 0xFF, R, G, B, the big-endian word.
  png_set_filler(png, 0xFF, opaque ? PNG_FILLER_BEFORE : PNG_FILLER_AFTER);
#endif
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width),
                                       static_cast<int>(height));
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) png_error(png, "no surface");
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  rows = static_cast<png_bytep*>(png_malloc(png, sizeof(png_bytep) * height));
  for (png_uint_32 row = 0; row < height; ++row) {
    rows[row] = data + static_cast<std::ptrdiff_t>(row) * stride;
  }
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  png_free(png, rows);
  rows = nullptr;
  png_destroy_read_struct(&png, &info, nullptr);
  if (!opaque) ToPremultipliedArgb(surface, static_cast<int>(width), static_cast<int>(height));
  cairo_surface_mark_dirty(surface);
  return surface;
}

bool HasPngSignature(std::span<const uint8_t> bytes) {
  return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

}  // namespace

CairoSurface DecodePngSurface(std::span<const uint8_t> bytes, int maxSide, PngSize* declared) {
  if (declared != nullptr) *declared = {};
  if (!HasPngSignature(bytes)) return nullptr;
  return CairoSurface(Decode(bytes, maxSide, declared));
}

}  // namespace platform
