// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The start screen's two skin pictures, read from a second load of the container and
// decoded on a worker thread while the toolkit starts and the window is built, so that the
// first frame does not wait for both in turn; then the same worker readies the fonts of
// the first frame's texts (winlayer/TextWarmUp.h), so its draw does not wait for them. The worker
// touches only its own bytes and surfaces; the screen's bitmaps are made from them on the main
// thread, after the join.
#pragma once

#include <string>
#include <thread>
#include <vector>

#include "draw/Bitmap.h"
#include "platform/UniqueHandle.h"
#include "screens/paint/BandCopy.h"
#include "screens/paint/SkinSheet.h"
#include "winlayer/TextWarmUp.h"
#include "winlayer/WinTypes.h"

namespace screen {

// A text the first frame draws in the screen's face, at size.
struct FirstText {
  std::u16string text;
  int size = 0;
};

class SkinPictureLoad {
 public:
  // Starts reading and decoding at once (an empty key decodes nothing); then, once the
  // toolkit has started (DisplayReady), readies the fonts of texts for the first frame.
  SkinPictureLoad(std::string key, PictureRanges ranges, std::vector<FirstText> texts = {});
  ~SkinPictureLoad();  // waits for the worker, whatever happened meanwhile

  // The toolkit has started: the worker may lay the first frame's texts out.
  void DisplayReady() { m_warmUp.DisplayReady(); }
  SkinPictureLoad(const SkinPictureLoad&) = delete;
  SkinPictureLoad& operator=(const SkinPictureLoad&) = delete;

  // Waits for the worker and hands out the two bitmaps (null where a picture is absent or
  // does not decode): the upper picture, and the lower one's band with its fixed pictures
  // copied in plus the pieces drawn from it later (KeepBitmapRects); the caller owns them.
  void Finish(CGContextRef* upper, CGContextRef* lower);

 private:
  void Run();

  const std::string m_key;
  const PictureRanges m_ranges;
  const std::vector<FirstText> m_texts;
  winlayer::TextWarmUp m_warmUp;  // made on the main thread, before the worker
  int m_mainCpu = -1;             // where the main thread ran as the worker started
  platform::CairoSurface m_upper;
  BitmapHolder m_lower;  // the band composed, and only the pieces drawn from it after
  std::thread m_worker;
};

// Finishes the band in g_hBmpDc, whose fixed pictures (the left banner, the link button and
// the panel) the load copied in: the subscribed badge over the panel when subscribed.
void ComposeBand(bool subscribed);

}  // namespace screen
