// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The stop icon a message box shows, as a picture, for drawings made without a display
// (the publisher's preview of the boxes): the same icon the live box finds.
#pragma once

#include <cairo.h>

#include <string>

namespace winlayer {

// A size x size picture of the icon theme's error icon, or of our drawn stop sign where no
// theme has one; *source (when given) gets which: "dialog-error" or "drawn". The caller
// owns the surface.
cairo_surface_t* NewStopIconPicture(int size, std::string* source);

}  // namespace winlayer
