// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "pivlet/CursorHeader.h"

#include "platform/LittleEndian.h"
#include "platform/RegularFile.h"

namespace pivlet {
namespace {

constexpr size_t kHotSpotXOffset = 10;
constexpr size_t kHotSpotYOffset = 12;

void Say(std::string* problem, std::string text) {
  if (problem != nullptr) {
    *problem = std::move(text);
  }
}

}  // namespace

std::optional<HotSpot> ReadCursorHotSpot(std::span<const std::byte> header) {
  const std::optional<uint16_t> x = platform::ReadU16LE(header, kHotSpotXOffset);
  const std::optional<uint16_t> y = platform::ReadU16LE(header, kHotSpotYOffset);
  if (!x || !y) {
    return std::nullopt;
  }
  return HotSpot{*x, *y};
}

std::optional<std::vector<std::byte>> ReadCursorFile(const char* path, std::string* problem) {
  if (path == nullptr) {
    Say(problem, "no path given");
    return std::nullopt;
  }
  platform::RegularFileError error = platform::RegularFileError::kNone;
  auto bytes = platform::ReadRegularFile(path, kMaxCursorFileBytes, &error);
  if (!bytes) {
    Say(problem, error == platform::RegularFileError::kTooLarge
                     ? "is larger than a cursor file can sensibly be (4 MiB)"
                     : platform::Describe(error));
  }
  return bytes;
}

}  // namespace pivlet
