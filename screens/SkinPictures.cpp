// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "screens/SkinPictures.h"

#include <span>
#include <utility>

#include "draw/Bitmap.h"
#include "platform/PictureDecoder.h"
#include "product/MemBuffer.h"
#include "screens/BandCopy.h"
#include "screens/ScreenLayout.h"
#include "screens/TellAFriendLayout.h"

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

BitmapRect SourceOf(const Copy& c) { return {c.xSource, c.ySource, c.width, c.height}; }

// What is drawn from the lower picture once the band is composed: the band itself, the
// badge a subscription copies into it, the highlights, and the tell-a-friend dialog's
// button pieces in both looks.
std::vector<BitmapRect> DrawnPieces() {
  std::vector<BitmapRect> kept = {{0, 0, kWidth, kBandHeight},
                                  SourceOf(kBadge),
                                  SourceOf(kPlayHigh),
                                  SourceOf(kLinkHigh),
                                  SourceOf(kPanelButtonHigh)};
  auto both = [&kept](const ButtonPiece& p) {
    kept.push_back({p.xNormal, p.yNormal, p.width, p.height});
    kept.push_back({p.xHi, p.yHi, p.width, p.height});
  };
  for (const ButtonPiece& p : taf::kSend) both(p);
  both(taf::kDetails);
  for (const ButtonPiece& p : taf::kClose) both(p);
  return kept;
}

// The band's fixed pictures copied into it, then only what is drawn afterwards kept: the
// rest of the lower picture is never drawn and need not stay in memory.
CGContextRef BandSheet(platform::CairoSurface lower) {
  BitmapHolder picture(AdoptBitmapSurface(std::move(lower)));
  if (!picture) return nullptr;
  CopyWithin(picture.get(), kLeftBanner);
  CopyWithin(picture.get(), kLinkButton);
  CopyWithin(picture.get(), kPanel);
  const std::vector<BitmapRect> kept = DrawnPieces();
  return KeepBitmapRects(picture.get(), kept);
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
  platform::CairoSurface lower = DecodeRange(buffer, m_ranges.lowerOffset, m_ranges.lowerLength);
  // The container's megabyte is not needed once both pictures are decoded, and this is the
  // run's last load.
  buffer.Release();
  MemBuffer::DropSpare();
  m_lower.reset(BandSheet(std::move(lower)));
  for (const FirstText& t : m_texts) m_warmUp.Warm(t.text, kTextFace, t.size);
}

void SkinPictureLoad::Finish(CGContextRef* upper, CGContextRef* lower) {
  m_warmUp.Cancel();  // nothing if the texts were readied already
  if (m_worker.joinable()) m_worker.join();
  *upper = AdoptBitmapSurface(std::move(m_upper));
  *lower = m_lower.release();
}

void DecodeSkinPictures(const MemBuffer& buffer, const PictureRanges& ranges, CGContextRef* upper,
                        CGContextRef* lower) {
  *upper = AdoptBitmapSurface(DecodeRange(buffer, ranges.upperOffset, ranges.upperLength));
  *lower = BandSheet(DecodeRange(buffer, ranges.lowerOffset, ranges.lowerLength));
}

void ComposeBand(bool subscribed) {
  // The badge lies on the panel, which the worker copied into the band already.
  if (subscribed) CopyInBand(kBadge);
}

}  // namespace screen
