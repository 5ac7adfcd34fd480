// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// What the start screen would make of a picture's bytes: decoded with the JPEG loader,
// then the PNG loader, as the launcher tries them, with the launcher's size bound.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vurpack {

struct PictureProbe {
  bool decodes = false;
  bool tooLarge = false;  // its size is beyond the bound, so the launcher does not decode it
  std::string format;     // the loader that decoded it or read its size ("jpeg", "png"),
                          // else what the first bytes look like ("png", "jpeg", "unknown",
                          // "empty")
  int width = 0;          // also set for a picture that is too large
  int height = 0;
};

PictureProbe ProbePicture(std::span<const uint8_t> bytes);

// "32000x32000, over the 4096x4096 limit" for a picture that is too large.
std::string TooLargeText(const PictureProbe& probe);

}  // namespace vurpack
