// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// One platform event as the translation in GameWndProc reads it: the event class and
// kind of the original platform and the parameters the translation looks at. The GTK
// handlers of InstallMacHandler fill one per GTK event.
#pragma once

#include <cstdint>
#include <optional>

#include "winlayer/internal/PointerInput.h"
#include "winlayer/internal/Window.h"

namespace winlayer {

enum class EventClass { Window, Mouse, Keyboard, Control, Custom, Command };

// clang-format off
enum : uint32_t {
  kEventMouseDown = 1, kEventMouseUp = 2, kEventMouseMoved = 5, kEventMouseDragged = 6,
  kEventMouseExited = 9,
};
enum : uint32_t { kEventRawKeyDown = 1, kEventRawKeyUp = 3, kEventRawKeyModifiersChanged = 4 };
enum : uint32_t {
  kEventWindowDrawContent = 2, kEventWindowActivated = 5, kEventWindowDeactivated = 6,
  kEventWindowShowing = 22, kEventWindowHiding = 23, kEventWindowBoundsChanged = 27,
  kEventWindowClose = 72, kEventWindowClosed = 73, kEventWindowZoom = 75,
};
enum : uint32_t { kEventControlDraw = 4 };
enum : uint32_t { kEventCommandProcess = 1 };

// Change attributes of a bounds change.
enum : uint32_t { kBoundsSizeChanged = 4, kBoundsOriginChanged = 8 };
// clang-format on

// Content bounds in global coordinates, in the platform's order.
struct Bounds {
  int top = 0, left = 0, bottom = 0, right = 0;
};

struct MacEvent {
  EventClass eventClass = EventClass::Window;
  uint32_t kind = 0;
  VurWindow* window = nullptr;

  cairo_t* context = nullptr;  // control draw
  GtkWidget* view = nullptr;

  uint8_t charCode = 0;  // keyboard
  uint32_t keyCode = 0;  // hardware key code
  uint32_t modifiers = 0;

  std::optional<PointerInput> pointer;  // mouse; none when above the content

  uint32_t attributes = 0;  // bounds changed, zoom
  std::optional<Bounds> bounds;

  unsigned long wParam = 0;  // custom
  long lParam = 0;
};

}  // namespace winlayer
