#include "pivlet/CursorHeader.h"

#include "platform/LittleEndian.h"
#include "platform/RegularFile.h"

namespace pivlet {
namespace {

constexpr size_t kHotSpotXOffset = 10;
constexpr size_t kHotSpotYOffset = 12;

}  // namespace

std::optional<HotSpot> ReadCursorHotSpot(std::span<const std::byte> header) {
  const std::optional<uint16_t> x = platform::ReadU16LE(header, kHotSpotXOffset);
  const std::optional<uint16_t> y = platform::ReadU16LE(header, kHotSpotYOffset);
  if (!x || !y) {
    return std::nullopt;
  }
  return HotSpot{*x, *y};
}

std::optional<std::span<const std::byte>> ReadCursorHeader(
    const char* path, std::span<std::byte, kCursorHeaderBytes> buffer) {
  if (path == nullptr) {
    return std::nullopt;
  }
  const platform::FileDescriptor file = platform::OpenRegularFile(path);
  if (!file.valid()) {
    return std::nullopt;
  }
  const std::optional<size_t> filled = platform::ReadUpTo(file.get(), buffer);
  if (!filled) {
    return std::nullopt;
  }
  return std::span<const std::byte>(buffer.data(), *filled);
}

}  // namespace pivlet
