// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "screens/paint/SkinSheet.h"

#include <span>
#include <utility>
#include <vector>

#include "draw/Bitmap.h"
#include "platform/PictureDecoder.h"
#include "product/MemBuffer.h"
#include "screens/paint/BandCopy.h"
#include "screens/paint/ScreenButtons.h"
#include "screens/paint/TellAFriendLayout.h"

namespace screen {
namespace {

BitmapRect SourceOf(const Copy& c) { return {c.xSource, c.ySource, c.width, c.height}; }

// The band first (it stays in place), the badge, then every piece a button draws.
std::vector<BitmapRect> DrawnPieces() {
  std::vector<BitmapRect> kept = {{0, 0, kWidth, kBandHeight}, SourceOf(kBadge)};
  for (const DrawnButton& button : kScreenButtons) {
    if (button.high.width > 0) kept.push_back(SourceOf(button.high));
  }
  for (const taf::DrawnDialogButton& button : taf::kDialogButtons) {
    for (const ButtonPiece& p : button.pieces) {
      kept.push_back({p.xNormal, p.yNormal, p.width, p.height});
      kept.push_back({p.xHi, p.yHi, p.width, p.height});
    }
  }
  return kept;
}

}  // namespace

platform::CairoSurface DecodeSkinRange(const MemBuffer& buffer, int32_t offset, int32_t length) {
  const std::span<const unsigned char> bytes = buffer.Bytes();
  if (offset < 0 || length <= 0 || static_cast<size_t>(offset) > bytes.size() ||
      static_cast<size_t>(length) > bytes.size() - static_cast<size_t>(offset)) {
    return nullptr;
  }
  return platform::DecodePictureSurface(
      bytes.subspan(static_cast<size_t>(offset), static_cast<size_t>(length)));
}

CGContextRef BandSheet(platform::CairoSurface lower) {
  BitmapHolder picture(AdoptBitmapSurface(std::move(lower)));
  if (!picture) return nullptr;
  CopyWithin(picture.get(), kLeftBanner);
  CopyWithin(picture.get(), kLinkButton);
  CopyWithin(picture.get(), kPanel);
  const std::vector<BitmapRect> kept = DrawnPieces();
  return KeepBitmapRects(picture.get(), kept);
}

void DecodeSkinPictures(const MemBuffer& buffer, const PictureRanges& ranges, CGContextRef* upper,
                        CGContextRef* band) {
  *upper = AdoptBitmapSurface(DecodeSkinRange(buffer, ranges.upperOffset, ranges.upperLength));
  *band = BandSheet(DecodeSkinRange(buffer, ranges.lowerOffset, ranges.lowerLength));
}

void ComposeBand(CGContextRef band, bool subscribed) {
  // The badge lies on the panel, which the sheet copied into the band already.
  if (subscribed) CopyWithin(band, kBadge);
}

}  // namespace screen
