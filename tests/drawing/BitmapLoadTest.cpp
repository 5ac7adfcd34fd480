// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Decoding pictures into bitmap surfaces: PNG and JPEG, upright, premultiplied, and
// bytes neither decoder takes.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>

#include "PixelTools.h"
#include "draw/Bitmap.h"

using namespace drawtest;

namespace {

BitmapHolder Load(std::vector<unsigned char> bytes) {
  return BitmapHolder(LoadBitmapFromJP2(bytes.data(), static_cast<int>(bytes.size()), nullptr));
}

// Top half red, bottom half blue, left column green: any flip or mirror shows.
uint32_t Marked(int x, int y, int height) {
  if (x == 0) return 0xFF00FF00;
  return y < height / 2 ? 0xFFFF0000 : 0xFF0000FF;
}

bool Near(uint32_t pixel, uint32_t expected, int tolerance) {
  auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
  return close(Alpha(pixel), Alpha(expected)) && close(Red(pixel), Red(expected)) &&
         close(Green(pixel), Green(expected)) && close(Blue(pixel), Blue(expected));
}

}  // namespace

TEST(LoadBitmapFromJP2, PngIsFoundAlthoughJpegIsTriedFirst) {
  BitmapHolder bitmap = Load(EncodePng(7, 5, [](int x, int y) { return Marked(x, y, 5); }));
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(WidthOf(bitmap.get()), 7);
  EXPECT_EQ(HeightOf(bitmap.get()), 5);
  EXPECT_EQ(cairo_image_surface_get_format(cairo_get_target(bitmap.get())), CAIRO_FORMAT_ARGB32);
  EXPECT_EQ(cairo_image_surface_get_stride(cairo_get_target(bitmap.get())), 7 * 4);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x)
      EXPECT_EQ(PixelAt(bitmap.get(), x, y), Marked(x, y, 5)) << x << "," << y;
  }
}

TEST(LoadBitmapFromJP2, JpegDecodesUpright) {
  // 16-pixel blocks keep JPEG's chroma subsampling from bleeding into the samples.
  auto colour = [](int x, int y) -> uint32_t {
    if (x < 16) return 0xFF00FF00;
    return y < 32 ? 0xFFFF0000 : 0xFF0000FF;
  };
  BitmapHolder bitmap = Load(EncodeJpeg(48, 64, colour));
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(WidthOf(bitmap.get()), 48);
  EXPECT_EQ(HeightOf(bitmap.get()), 64);
  for (auto [x, y] : {std::pair{4, 4}, {4, 60}, {40, 4}, {40, 28}, {40, 36}, {40, 60}}) {
    EXPECT_TRUE(Near(PixelAt(bitmap.get(), x, y), colour(x, y), 8))
        << x << "," << y << " " << std::hex << PixelAt(bitmap.get(), x, y);
  }
}

TEST(LoadBitmapFromJP2, AlphaIsStoredPremultiplied) {
  BitmapHolder bitmap = Load(
      EncodePng(2, 1, [](int x, int) -> uint32_t { return x == 0 ? 0x80FF0000 : 0x00FFFFFF; }));
  ASSERT_NE(bitmap, nullptr);
  EXPECT_TRUE(Near(PixelAt(bitmap.get(), 0, 0), 0x80800000, 1))
      << std::hex << PixelAt(bitmap.get(), 0, 0);
  EXPECT_EQ(PixelAt(bitmap.get(), 1, 0), 0u);
}

TEST(LoadBitmapFromJP2, BytesNeitherDecoderTakesGiveNull) {
  std::vector<unsigned char> png = EncodePng(8, 8, [](int, int) { return 0xFF123456u; });
  std::vector<unsigned char> jpeg = EncodeJpeg(8, 8, [](int, int) { return 0xFF123456u; });
  const std::vector<std::vector<unsigned char>> cases = {
      {'h', 'e', 'l', 'l', 'o'},
      std::vector<unsigned char>(4096, 0),
      std::vector<unsigned char>(png.begin(), png.begin() + 8),  // the signature alone
      std::vector<unsigned char>(png.begin(), png.begin() + 40),
      std::vector<unsigned char>(jpeg.begin(), jpeg.begin() + 2),  // start marker alone
      {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ';'},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(Load(cases[i]), nullptr) << "case " << i;
  }
  EXPECT_EQ(LoadBitmapFromJP2(nullptr, 10, nullptr), nullptr);
  EXPECT_EQ(LoadBitmapFromJP2(png.data(), 0, nullptr), nullptr);
  EXPECT_EQ(LoadBitmapFromJP2(png.data(), -1, nullptr), nullptr);
}

TEST(LoadBitmapFromJP2, TheBytesAreLeftAsTheyWere) {
  std::vector<unsigned char> png = EncodePng(3, 3, [](int x, int y) { return Marked(x, y, 3); });
  const std::vector<unsigned char> before = png;
  BitmapHolder bitmap(LoadBitmapFromJP2(png.data(), static_cast<int>(png.size()), nullptr));
  EXPECT_NE(bitmap, nullptr);
  EXPECT_EQ(png, before);
}

TEST(CreateBitmap, IsTransparentAndRefusesEmptySizes) {
  BitmapHolder bitmap(CreateBitmap(3, 2));
  ASSERT_NE(bitmap, nullptr);
  for (uint32_t p : Pixels(bitmap.get())) EXPECT_EQ(p, 0u);
  EXPECT_EQ(CreateBitmap(0, 5), nullptr);
  EXPECT_EQ(CreateBitmap(5, -1), nullptr);
  ReleaseBitmap(nullptr);  // allowed
}

namespace {

uint32_t Crc32(const unsigned char* data, size_t size) {
  uint32_t crc = 0xFFFFFFFF;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

void PutBigEndian(std::vector<unsigned char>& bytes, size_t at, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) {
    bytes[at + i] = static_cast<unsigned char>(value >> (8 * (size - 1 - i)));
  }
}

// A small picture's file whose header claims width x height: the few bytes of a huge
// picture, as a damaged or hostile container may carry.
std::vector<unsigned char> PngClaiming(uint32_t width, uint32_t height) {
  std::vector<unsigned char> bytes = EncodePng(8, 8, [](int, int) { return 0xFF808080u; });
  PutBigEndian(bytes, 16, width, 4);  // IHDR data follows the signature, length and type
  PutBigEndian(bytes, 20, height, 4);
  PutBigEndian(bytes, 29, Crc32(bytes.data() + 12, 17), 4);
  return bytes;
}

std::vector<unsigned char> JpegClaiming(uint16_t width, uint16_t height) {
  std::vector<unsigned char> bytes = EncodeJpeg(8, 8, [](int, int) { return 0xFF808080u; });
  for (size_t i = 2; i + 9 < bytes.size(); ++i) {
    if (bytes[i] == 0xFF && (bytes[i + 1] == 0xC0 || bytes[i + 1] == 0xC2)) {
      PutBigEndian(bytes, i + 5, height, 2);
      PutBigEndian(bytes, i + 7, width, 2);
      break;
    }
  }
  return bytes;
}

}  // namespace

// A picture beyond 4096 on either side counts as one that does not decode, and its size is
// read before anything is allocated: a few hundred bytes claiming 32000 x 32000 (some 4 GB
// of pixels) come back at once.
TEST(LoadBitmapFromJP2, APictureBeyondTheSizeBoundDoesNotDecode) {
  auto grey = [](int, int) { return 0xFF808080u; };
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    int width;  // 0: null expected
  };
  const Case cases[] = {
      {"PNG 4096 wide", EncodePng(4096, 1, grey), 4096},
      {"PNG 4096 high", EncodePng(1, 4096, grey), 1},
      {"PNG 4097 wide", EncodePng(4097, 1, grey), 0},
      {"PNG 4097 high", EncodePng(1, 4097, grey), 0},
      {"JPEG 4097 wide", EncodeJpeg(4097, 8, grey), 0},
      {"PNG claiming 32000x32000", PngClaiming(32000, 32000), 0},
      {"PNG claiming 8x100000", PngClaiming(8, 100000), 0},
      {"JPEG claiming 32000x32000", JpegClaiming(32000, 32000), 0},
      {"JPEG claiming 8x5000", JpegClaiming(8, 5000), 0},
  };
  for (const Case& c : cases) {
    BitmapHolder bitmap = Load(c.bytes);
    if (c.width == 0) {
      EXPECT_EQ(bitmap, nullptr) << c.what;
    } else {
      ASSERT_NE(bitmap, nullptr) << c.what;
      EXPECT_EQ(WidthOf(bitmap.get()), c.width) << c.what;
    }
  }
}

// A 175-byte arithmetic-coded JPEG of 16 x 12 that a fuzzer made: the decoder spun on it
// without end, so the start screen never showed. Only Huffman-coded JPEGs reach it now.
TEST(LoadBitmapFromJP2, AnArithmeticCodedJpegDoesNotReachTheDecoder) {
  const std::vector<unsigned char> spinning = {
      0xff, 0xd8, 0xff, 0xdb, 0x00, 0x43, 0x00, 0x03, 0x02, 0x02, 0x02, 0x02, 0x02, 0x03, 0x02,
      0x02, 0x02, 0x03, 0x03, 0x03, 0x03, 0x04, 0x60, 0x04, 0x04, 0x04, 0x04, 0x04, 0x08, 0x06,
      0x06, 0x05, 0x06, 0x09, 0x08, 0x0a, 0x0a, 0x09, 0x08, 0x09, 0x09, 0x0a, 0x0c, 0x0f, 0x0c,
      0x0a, 0x0b, 0x0e, 0x0b, 0x09, 0x09, 0x0d, 0x11, 0x0d, 0x0a, 0x10, 0x10, 0x11, 0x10, 0x0e,
      0x0f, 0x0c, 0x12, 0x13, 0x12, 0x10, 0x13, 0x0f, 0x10, 0x10, 0x10, 0xff, 0xdb, 0x00, 0x43,
      0x01, 0x03, 0x03, 0x03, 0x04, 0x03, 0xb9, 0x08, 0x04, 0x04, 0x08, 0x10, 0x0b, 0x09, 0x0b,
      0x10, 0x10, 0x10, 0x18, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10,
      0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10,
      0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10,
      0x10, 0x10, 0x10, 0x10, 0x18, 0xff, 0xc9, 0x00, 0x11, 0x08, 0x00, 0x0c, 0x00, 0x10, 0x03,
      0x01, 0x11, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0x63, 0xa1, 0xff, 0xda, 0x00, 0x0c,
      0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x7d, 0xfc, 0xd9,
  };
  EXPECT_EQ(Load(spinning), nullptr);
}
