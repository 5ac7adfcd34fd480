// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// PNG bytes decoded straight into a surface give exactly the pixels the toolkit's own PNG
// loader gives, premultiplied the same way, for every colour type, bit depth, transparency
// and interlacing a skin picture may use; damaged and oversized ones give nothing.
#include "platform/PngSurface.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Builds small PNGs in memory with libpng, then turns the same bytes into 32-bit premultiplied
// words along two paths: the decoder under test and GdkPixbuf's loader. The two pixel lists must
// be equal word for word, so the reference path has to round as exactly as the decoder does. A
// second test feeds cut, altered and oversized bytes and expects an empty surface. The picture
// data comes from a fixed seed, so a failure repeats.
struct Kind {
  const char* name;
  int colour;
  int depth;
  bool interlaced;
  bool transparency;  // a tRNS chunk
  bool gamma;         // a gAMA chunk, which no loader here applies
};

// libpng hands over the encoded stream piece by piece; the io pointer is the vector that Encode
// registered, which therefore has to outlive the write struct.
void Append(png_structp png, png_bytep data, size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}
// Nothing is buffered, but a null flush callback would make libpng fall back to its default one,
// which treats the io pointer as a FILE*.
void Flush(png_structp) {}

// A picture of the kind whose samples run through the whole range of its depth.
std::vector<uint8_t> Encode(const Kind& kind, int width, int height) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, Append, Flush);
  png_set_IHDR(png, info, width, height, kind.depth, kind.colour,
               kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // 2 for depth 1, 16 for depth 4, 65536 for depth 16.
  const int levels = 1 << kind.depth;
  if (kind.colour == PNG_COLOR_TYPE_PALETTE) {
    std::vector<png_color> palette(static_cast<size_t>(levels));
    for (int i = 0; i < levels; ++i) {
      // The casts keep the low eight bits, so entries wrap round instead of saturating: entry 7 is
      // (259, 178, 637) cut to (3, 178, 125).
      palette[i] = {static_cast<png_byte>(i * 37), static_cast<png_byte>(255 - i * 11),
                    static_cast<png_byte>(i * 91)};
    }
    png_set_PLTE(png, info, palette.data(), levels);
    if (kind.transparency) {
      std::vector<png_byte> alpha(static_cast<size_t>(levels));
      // Spreads alpha evenly from 0 to 255; with 16 levels the step is 17, so entry 5 gets 85.
      for (int i = 0; i < levels; ++i) alpha[i] = static_cast<png_byte>(i * 255 / (levels - 1));
      png_set_tRNS(png, info, alpha.data(), levels, nullptr);
    }
  } else if (kind.transparency) {
    png_color_16 key{};
    // For two-bit grey this is 4 / 3 = 1, so pixels with sample 1 become transparent.
    key.gray = key.red = static_cast<png_uint_16>(levels / 3);
    key.green = key.blue = 0;
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  if (kind.gamma) png_set_gAMA(png, info, 1.0 / 2.2);
  // Writes the chunks that precede the image data, so palette, transparency and gamma must be in
  // info by now.
  png_write_info(png, info);
  const int channels = png_get_channels(png, info);
  const int bitsPerPixel = channels * kind.depth;
  // Rounds up to whole bytes: 37 pixels of one bit need (37 + 7) / 8 = 5.
  const size_t rowBytes = (static_cast<size_t>(width) * bitsPerPixel + 7) / 8;
  std::vector<std::vector<png_byte>> rows(static_cast<size_t>(height),
                                          std::vector<png_byte>(rowBytes));
  // Unsigned overflow is well defined, so the bytes are the same on each run. Any value is a valid
  // palette index, because the palette has an entry for each value of the depth.
  unsigned seed = 7;
  for (auto& row : rows) {
    for (auto& b : row) b = static_cast<png_byte>((seed = seed * 1103515245 + 12345) >> 16);
  }
  // The tRNS key colour shows up somewhere for the kinds that have one.
  if (kind.transparency && kind.colour != PNG_COLOR_TYPE_PALETTE && kind.depth == 8) {
    std::memset(rows[0].data(), levels / 3, std::min<size_t>(rowBytes, 3));
  }
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  // Takes whole rows even for an interlaced picture; libpng makes the Adam7 passes over them
  // itself.
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// The toolkit loader's pixels, premultiplied as a surface holds them.
std::vector<uint32_t> Reference(const std::vector<uint8_t>& bytes) {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
  gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), nullptr);
  // Closing ends the input and finishes decoding, so it comes before the pixels are read.
  gdk_pixbuf_loader_close(loader, nullptr);
  // The loader owns this pixbuf, so the loader is released only after the pixels are copied. Null
  // leaves the list empty, which cannot equal a decoded picture's pixels.
  GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
  std::vector<uint32_t> pixels;
  if (pixbuf != nullptr) {
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    for (int y = 0; y < gdk_pixbuf_get_height(pixbuf); ++y) {
      // Rows may be padded, so each start is computed from the rowstride and not from width times
      // channels.
      const guint8* p = gdk_pixbuf_read_pixels(pixbuf) + y * gdk_pixbuf_get_rowstride(pixbuf);
      for (int x = 0; x < gdk_pixbuf_get_width(pixbuf); ++x, p += channels) {
        const unsigned a = channels == 4 ? p[3] : 255;
        auto pm = [a](unsigned c) {
          // Divides by 255 with rounding, using shifts alone: c = 200 and a = 128 give t = 25728,
          // then (100 + 25728) >> 8 = 100, where the exact quotient is 100.39.
          unsigned t = c * a + 0x80;
          return ((t >> 8) + t) >> 8;
        };
        // Packed as a native-endian word with alpha on top, cairo's ARGB32 layout, so the
        // comparison does not depend on byte order.
        pixels.push_back(a << 24 | pm(p[0]) << 16 | pm(p[1]) << 8 | pm(p[2]));
      }
    }
  }
  g_object_unref(loader);
  return pixels;
}

std::vector<uint32_t> Pixels(cairo_surface_t* surface) {
  std::vector<uint32_t> pixels;
  for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
    // The stride counts bytes, so it is applied before the cast to 32-bit words; copying only
    // width words keeps row padding out of the comparison.
    const auto* row = reinterpret_cast<const uint32_t*>(
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface));
    pixels.insert(pixels.end(), row, row + cairo_image_surface_get_width(surface));
  }
  return pixels;
}

TEST(PngSurface, GivesTheToolkitLoadersPixelsForEveryKind) {
  const Kind kinds[] = {
      {"rgb8", PNG_COLOR_TYPE_RGB, 8, false, false, false},
      {"rgb8 gamma", PNG_COLOR_TYPE_RGB, 8, false, false, true},
      {"rgba8", PNG_COLOR_TYPE_RGBA, 8, false, false, false},
      {"rgba8 interlaced", PNG_COLOR_TYPE_RGBA, 8, true, false, false},
      {"rgb16", PNG_COLOR_TYPE_RGB, 16, false, false, false},
      {"rgba16", PNG_COLOR_TYPE_RGBA, 16, false, false, false},
      {"rgb8 key colour", PNG_COLOR_TYPE_RGB, 8, false, true, false},
      {"palette8", PNG_COLOR_TYPE_PALETTE, 8, false, false, false},
      {"palette4 alpha", PNG_COLOR_TYPE_PALETTE, 4, false, true, false},
      {"palette1", PNG_COLOR_TYPE_PALETTE, 1, true, false, false},
      {"grey1", PNG_COLOR_TYPE_GRAY, 1, false, false, false},
      {"grey2 key", PNG_COLOR_TYPE_GRAY, 2, false, true, false},
      {"grey8", PNG_COLOR_TYPE_GRAY, 8, false, false, false},
      {"grey16", PNG_COLOR_TYPE_GRAY, 16, true, false, false},
      {"grey alpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false, false},
  };
  for (const Kind& kind : kinds) {
    // Neither side is a multiple of 8, so packed rows end inside a byte (37 two-bit pixels are 74
    // bits) and interlacing meets incomplete 8 by 8 blocks.
    const std::vector<uint8_t> bytes = Encode(kind, 37, 23);
    platform::PngSize declared;
    const platform::CairoSurface surface = platform::DecodePngSurface(bytes, 4096, &declared);
    // Fatal, unlike the checks below, because they read through the surface.
    ASSERT_TRUE(surface) << kind.name;
    EXPECT_EQ(cairo_image_surface_get_format(surface.get()), CAIRO_FORMAT_ARGB32) << kind.name;
    EXPECT_EQ(declared.width, 37) << kind.name;
    EXPECT_EQ(declared.height, 23) << kind.name;
    EXPECT_EQ(Pixels(surface.get()), Reference(bytes)) << kind.name;
  }
}

TEST(PngSurface, DamagedOrOversizedPicturesGiveNothing) {
  const std::vector<uint8_t> good =
      Encode({"rgb8", PNG_COLOR_TYPE_RGB, 8, false, false, false}, 40, 30);
  std::vector<uint8_t> badCrc = good;
  badCrc[40] ^= 0x55;  // inside the image data
  struct Case {
    std::string name;
    std::vector<uint8_t> bytes;
    int maxSide;
    bool tooLarge;
  };
  // Twenty bytes hold the signature, the IHDR length and type, and the width, but no height.
  // Dropping the last 30 removes the 12-byte IEND chunk, the image chunk's checksum and the end of
  // its data. With a bound of 39 only the width of 40 is too large; the height of 30 fits.
  const Case cases[] = {
      {"cut in the header", {good.begin(), good.begin() + 20}, 4096, false},
      {"cut in the pixels", {good.begin(), good.end() - 30}, 4096, false},
      {"damaged pixel data", badCrc, 4096, false},
      {"no signature", {good.begin() + 1, good.end()}, 4096, false},
      {"beyond the bound", good, 39, true},
      {"empty", {}, 4096, false},
  };
  for (const Case& c : cases) {
    platform::PngSize declared;
    EXPECT_FALSE(platform::DecodePngSurface(c.bytes, c.maxSide, &declared)) << c.name;
    // A refusal for size still has to report the declared width, even though no surface comes
    // back.
    if (c.tooLarge) {
      EXPECT_EQ(declared.width, 40) << c.name;
    }
  }
}

}  // namespace
