// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Fuzzes the picture decoder's size bound: whatever the bytes claim, no picture beyond
// the bound is ever decoded, a picture that is decoded has the size it declared, and one
// refused for its size declared a size beyond the bound. The bound is the launcher's own
// check with a smaller limit, so that no single input costs more than a small picture.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/PictureDecoder.h"

namespace {

constexpr int kFuzzBound = 256;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const platform::DecodedPicture picture =
      platform::DecodePicture(std::span<const uint8_t>(data, size), kFuzzBound);
  if (picture.surface) {
    const int width = cairo_image_surface_get_width(picture.surface.get());
    const int height = cairo_image_surface_get_height(picture.surface.get());
    if (!platform::PictureFits(width, height, kFuzzBound) || picture.tooLarge ||
        picture.format == nullptr || width != picture.declaredWidth ||
        height != picture.declaredHeight) {
      __builtin_trap();
    }
  } else if (picture.tooLarge &&
             platform::PictureFits(picture.declaredWidth, picture.declaredHeight, kFuzzBound)) {
    __builtin_trap();
  }
  return 0;
}
