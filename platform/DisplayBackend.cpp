// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/DisplayBackend.h"

#include <gdk/gdk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif
#ifdef GDK_WINDOWING_WAYLAND
#include <gdk/gdkwayland.h>
#endif

namespace platform {

DisplayBackend BackendOf(GdkDisplay* display) {
  if (display == nullptr) display = gdk_display_get_default();
  if (display == nullptr) return DisplayBackend::Other;
#ifdef GDK_WINDOWING_X11
  if (GDK_IS_X11_DISPLAY(display)) return DisplayBackend::X11;
#endif
#ifdef GDK_WINDOWING_WAYLAND
  if (GDK_IS_WAYLAND_DISPLAY(display)) return DisplayBackend::Wayland;
#endif
  return DisplayBackend::Other;
}

}  // namespace platform
