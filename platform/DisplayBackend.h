// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Which display server GDK is talking to. GDK picks X11 or Wayland by itself; the few calls
// that only one of them has are chosen here, in one place, and nowhere else in the tree.
#pragma once

typedef struct _GdkDisplay GdkDisplay;

namespace platform {

enum class DisplayBackend { X11, Wayland, Other };

// The backend of display, or of the default display when it is null; Other without one.
DisplayBackend BackendOf(GdkDisplay* display = nullptr);

inline bool IsX11Display(GdkDisplay* display = nullptr) {
  return BackendOf(display) == DisplayBackend::X11;
}

inline bool IsWaylandDisplay(GdkDisplay* display = nullptr) {
  return BackendOf(display) == DisplayBackend::Wayland;
}

}  // namespace platform
