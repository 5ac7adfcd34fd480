// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "screens/SkinPictures.h"

#include <utility>

#include "draw/Bitmap.h"
#include "platform/PictureDecoder.h"
#include "platform/ThreadPlacement.h"
#include "product/MemBuffer.h"
#include "screens/ScreenGlobals.h"
#include "screens/paint/BandCopy.h"
#include "screens/paint/ScreenLayout.h"
#include "screens/paint/SkinSheet.h"

namespace screen {

SkinPictureLoad::SkinPictureLoad(std::string key, PictureRanges ranges,
                                 std::vector<FirstText> texts)
    : m_key(std::move(key)), m_ranges(ranges), m_texts(std::move(texts)) {
  if (m_key.empty()) return;
  platform::PrepareDecoderTypes();
  m_mainCpu = platform::CurrentCpu();
  m_worker = std::thread(&SkinPictureLoad::Run, this);
}

SkinPictureLoad::~SkinPictureLoad() {
  m_warmUp.Cancel();  // no display came: the worker does not wait for one
  if (m_worker.joinable()) m_worker.join();
}

void SkinPictureLoad::Run() {
  // The main thread is the start-up's critical path: where the machine has CPUs to spare,
  // the worker (and Pango's threads it starts) run beside it rather than taking turns on
  // its CPU. On two CPUs that cost the main thread some 0.03-0.07x of the start-up.
  platform::KeepOffCpu(m_mainCpu);
  MemBuffer buffer;
  if (!buffer.Init("vur_mac\\vur.vur", m_key.c_str())) return;
  m_upper = DecodeSkinRange(buffer, m_ranges.upperOffset, m_ranges.upperLength);
  platform::CairoSurface lower =
      DecodeSkinRange(buffer, m_ranges.lowerOffset, m_ranges.lowerLength);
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

void ComposeBand(bool subscribed) { ComposeBand(g_hBmpDc, subscribed); }

}  // namespace screen
