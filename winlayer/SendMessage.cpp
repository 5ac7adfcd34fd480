// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include <cstdint>

#include "winlayer/Messages.h"
#include "winlayer/internal/MacEvent.h"

namespace {

int SendCommand(WindowRef window, int wParam, int lParam) {
  if (!window || !window->commandHandler) return kNotHandled;
  return window->commandHandler(window, static_cast<unsigned long>(static_cast<uint32_t>(wParam)),
                                lParam);
}

// A custom message reaches only a window that listed its number; with no window it goes
// to the application, which takes none.
int SendCustom(WindowRef window, int message, int wParam, int lParam) {
  const unsigned long number = static_cast<unsigned long>(static_cast<uint32_t>(message));
  if (!window || !window->ListsCustomMessage(number)) return kNotHandled;
  winlayer::MacEvent event;
  event.eventClass = winlayer::EventClass::Custom;
  event.kind = static_cast<uint32_t>(message);
  event.window = window;
  event.wParam = static_cast<unsigned long>(static_cast<uint32_t>(wParam));
  event.lParam = static_cast<long>(static_cast<int32_t>(lParam));
  return GameWndProc(event, reinterpret_cast<void*>(window->proc));
}

}  // namespace

int SendMessage(WindowRef window, int message, int wParam, int lParam) {
  if (static_cast<unsigned long>(message) == WM_COMMAND) return SendCommand(window, wParam, lParam);
  return SendCustom(window, message, wParam, lParam);
}
