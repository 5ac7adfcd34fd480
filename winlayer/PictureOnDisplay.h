// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// A picture kept on the display it is painted to, so that painting it costs no upload.
#pragma once

#include "winlayer/WinTypes.h"

namespace winlayer {

// On X11 at a scale of one, a copy of picture (an ARGB32 bitmap) held by the display of
// target as a pixmap, made at the first call with one plain image request and kept until
// picture is released or forgotten below; painting from it composites on the display.
// Cairo would otherwise upload the picture again at every paint, and for each large upload
// touch shared memory of the picture's size in this process. picture itself for any other
// target or picture. A kept piece of a bitmap sheet is found in the copy as in the sheet.
CGContextRef PictureOnDisplay(CGContextRef target, CGContextRef picture);

// Drops picture's copy on the display: to be called whenever picture is drawn into after
// a paint, so that the next paint copies it afresh.
void ForgetPictureOnDisplay(CGContextRef picture);

}  // namespace winlayer
