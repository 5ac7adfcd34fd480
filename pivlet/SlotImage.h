// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// What a cursor file gives a slot whatever the game is made with: the decoded picture and
// the hot spot from its header. Each toolkit's cursor is made from these.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pivlet/CursorHeader.h"
#include "platform/UniqueHandle.h"

namespace pivlet {

struct SlotImage {
  platform::GObjectPtr<GdkPixbuf> image;
  HotSpot hotSpot;  // as the file gives it; each cursor maker moves it into the picture
};

// The picture and hot spot of the cursor file at path; nothing when the file gives none, with
// *problem saying why.
std::optional<SlotImage> LoadSlotImage(const char* path, std::string* problem);

// How colour and alpha share a pixel: as they are, or colour already multiplied by alpha
// (what the X server's cursors take).
enum class Alpha { kStraight, kPremultiplied };

// The picture's pixels, rows top first, each an 0xAARRGGBB value; a picture without alpha
// comes out opaque.
std::vector<uint32_t> ArgbPixels(GdkPixbuf* image, Alpha alpha);

}  // namespace pivlet
