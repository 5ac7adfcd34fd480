// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Cursor images: the picture from the cursor file, and the cursor made from it.
#pragma once

#include <gtk/gtk.h>

#include <cstddef>
#include <span>
#include <string>

#include "pivlet/CursorHeader.h"
#include "platform/UniqueHandle.h"

namespace pivlet {

// The icon and cursor format's own limit: its directory has one byte for each side.
inline constexpr int kMaxCursorSide = 256;

// The picture in a cursor file's bytes, decoded only as the Windows icon and cursor format
// (never by guessing the type from the content, so a PNG or SVG in its place is refused), and
// only when the loader reports a size of at most kMaxCursorSide on each side before it
// decodes. Null on failure, with *problem saying why.
platform::GObjectPtr<GdkPixbuf> DecodeCursorImage(std::span<const std::byte> bytes,
                                                  std::string* problem);

// The hot spot moved into an image of the given size; GDK refuses a cursor whose hot spot
// lies outside its image, and an icon's bit count easily does.
HotSpot ClampHotSpot(HotSpot hotSpot, int width, int height);

// A cursor from the image with its hot spot measured from the top left, in pixels.
platform::GObjectPtr<GdkCursor> MakeCursor(GdkDisplay* display, GdkPixbuf* image, HotSpot hotSpot);

}  // namespace pivlet
