// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "screens/SkinPictures.h"

#include <span>
#include <utility>

#include "platform/PictureDecoder.h"
#include "product/MemBuffer.h"
#include "screens/ScreenLayout.h"
#include "social/BandCopy.h"
#include "winlayer/Bitmap.h"

namespace screen {
namespace {

// A picture's bytes inside the loaded container, or nothing when the noted range does not
// lie inside it (a container changed since the first load, or a damaged length).
platform::CairoSurface DecodeRange(const MemBuffer& buffer, int32_t offset, int32_t length) {
  const std::span<const unsigned char> bytes = buffer.Bytes();
  if (offset < 0 || length <= 0 || static_cast<size_t>(offset) > bytes.size() ||
      static_cast<size_t>(length) > bytes.size() - static_cast<size_t>(offset)) {
    return nullptr;
  }
  return platform::DecodePictureSurface(
      bytes.subspan(static_cast<size_t>(offset), static_cast<size_t>(length)));
}

}  // namespace

SkinPictureLoad::SkinPictureLoad(std::string key, PictureRanges ranges,
                                 std::vector<FirstText> texts)
    : m_key(std::move(key)), m_ranges(ranges), m_texts(std::move(texts)) {
  if (m_key.empty()) return;
  platform::PrepareDecoderTypes();
  m_worker = std::thread(&SkinPictureLoad::Run, this);
}

SkinPictureLoad::~SkinPictureLoad() {
  m_warmUp.Cancel();  // no display came: the worker does not wait for one
  if (m_worker.joinable()) m_worker.join();
}

void SkinPictureLoad::Run() {
  MemBuffer buffer;
  if (!buffer.Init("vur_mac\\vur.vur", m_key.c_str())) return;
  m_upper = DecodeRange(buffer, m_ranges.upperOffset, m_ranges.upperLength);
  m_lower = DecodeRange(buffer, m_ranges.lowerOffset, m_ranges.lowerLength);
  // The container's megabyte is not needed once both pictures are decoded, and this is the
  // run's last load.
  buffer.Release();
  MemBuffer::DropSpare();
  for (const FirstText& t : m_texts) m_warmUp.Warm(t.text, kTextFace, t.size);
}

void SkinPictureLoad::Finish(CGContextRef* upper, CGContextRef* lower) {
  m_warmUp.Cancel();  // nothing if the texts were readied already
  if (m_worker.joinable()) m_worker.join();
  *upper = AdoptBitmapSurface(std::move(m_upper));
  *lower = AdoptBitmapSurface(std::move(m_lower));
}

void DecodeSkinPictures(const MemBuffer& buffer, const PictureRanges& ranges, CGContextRef* upper,
                        CGContextRef* lower) {
  *upper = AdoptBitmapSurface(DecodeRange(buffer, ranges.upperOffset, ranges.upperLength));
  *lower = AdoptBitmapSurface(DecodeRange(buffer, ranges.lowerOffset, ranges.lowerLength));
}

void ComposeBand(bool subscribed) {
  CopyInBand(kLeftBanner);
  CopyInBand(kLinkButton);
  CopyInBand(kPanel);
  // The badge lies on the panel, so it comes after it.
  if (subscribed) CopyInBand(kBadge);
}

}  // namespace screen
