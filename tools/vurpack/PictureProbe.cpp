// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/PictureProbe.h"

#include <algorithm>

#include "platform/PictureDecoder.h"

namespace vurpack {

namespace {

// Judges by signature bytes alone, so a truncated file can still be called "png" or "jpeg" without
// decoding.
std::string LooksLike(std::span<const uint8_t> bytes) {
  if (bytes.empty()) {
    return "empty";
  }
  static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // The size test must come first: std::equal would read past the end of a shorter span.
  if (bytes.size() >= sizeof kPng && std::equal(kPng, kPng + sizeof kPng, bytes.begin())) {
    return "png";
  }
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
    return "jpeg";
  }
  return "unknown";
}

}  // namespace

PictureProbe ProbePicture(std::span<const uint8_t> bytes) {
  const platform::DecodedPicture picture = platform::DecodePicture(bytes);
  PictureProbe probe;
  probe.decodes = picture.surface != nullptr;
  probe.tooLarge = picture.tooLarge;
  // The decoder's own name wins; the signature is consulted only when it gives none.
  probe.format = picture.format != nullptr ? picture.format : LooksLike(bytes);
  // A picture that is too large keeps its declared size for TooLargeText; otherwise both sides
  // stay 0.
  if (probe.decodes || probe.tooLarge) {
    probe.width = picture.declaredWidth;
    probe.height = picture.declaredHeight;
  }
  return probe;
}

// Meaningful only when probe.tooLarge is set, since nothing here compares the size with the bound.
std::string TooLargeText(const PictureProbe& probe) {
  const std::string bound = std::to_string(platform::kMaxPictureSide);
  return std::to_string(probe.width) + "x" + std::to_string(probe.height) + ", over the " + bound +
         "x" + bound + " limit";
}

}  // namespace vurpack
