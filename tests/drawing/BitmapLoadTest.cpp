// Decoding pictures into bitmap surfaces: PNG and JPEG, upright, premultiplied, and
// bytes neither decoder takes.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>

#include "PixelTools.h"
#include "winlayer/Bitmap.h"

using namespace drawtest;

namespace {

BitmapHolder Load(std::vector<unsigned char> bytes) {
  return BitmapHolder(
      LoadBitmapFromJP2(bytes.data(), static_cast<int>(bytes.size()), nullptr));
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
    for (int x = 0; x < 7; ++x) EXPECT_EQ(PixelAt(bitmap.get(), x, y), Marked(x, y, 5)) << x << "," << y;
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
  BitmapHolder bitmap = Load(EncodePng(2, 1, [](int x, int) -> uint32_t {
    return x == 0 ? 0x80FF0000 : 0x00FFFFFF;
  }));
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
