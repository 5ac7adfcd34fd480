// Cursor images: the picture from the cursor file, and the cursor made from it.
#pragma once

#include <gtk/gtk.h>

#include "pivlet/CursorHeader.h"

namespace pivlet {

// The image in the file at path, as the image loader reads it (CUR and ICO); null on failure.
GdkPixbuf* LoadCursorImage(const char* path);

// The hot spot moved into an image of the given size; GDK refuses a cursor whose hot spot
// lies outside its image, and an icon's bit count easily does.
HotSpot ClampHotSpot(HotSpot hotSpot, int width, int height);

// A cursor from the image with its hot spot measured from the top left, in pixels.
GdkCursor* MakeCursor(GdkDisplay* display, GdkPixbuf* image, HotSpot hotSpot);

}  // namespace pivlet
