// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The stop icon a message box shows, as a picture, for drawings made without a display
// (the publisher's preview of the boxes): the same icon the live box finds (the window
// layer's message box shows it).
#pragma once

#include <cairo.h>

#include <string>

namespace platform {

// The icon theme's name of the message box's stop icon.
inline constexpr const char* kStopIconName = "dialog-error";

// Our own stop sign, size x size from the origin, where no theme has the icon.
void DrawStopSign(cairo_t* cr, double size);

// A size x size picture of the icon theme's error icon, or of our drawn stop sign where no
// theme has one; *source (when given) gets which: "dialog-error" or "drawn". The caller
// owns the surface.
cairo_surface_t* NewStopIconPicture(int size, std::string* source);

}  // namespace platform
