// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The shapes of the classic message-based window layer the screens are written against:
// handles, the window procedure, message numbers, pointer flags and the rectangle.
#pragma once

#include <cstdint>

#include "draw/DrawTypes.h"

typedef struct _GtkWidget GtkWidget;

// A window loaded from the interface file; defined in winlayer/internal/Window.h.
struct VurWindow;
using WindowRef = VurWindow*;

// A platform control (an edit box): the GtkWidget itself.
using ControlRef = GtkWidget*;

// Returns 0 when the message was dealt with, kNotHandled to let default handling go on.
using WndProc = int (*)(WindowRef window, unsigned long message, unsigned long wParam, long lParam);

inline constexpr int kNotHandled = -9874;

enum : unsigned long {
  WM_DESTROY = 2,
  WM_MOVE = 3,
  WM_SIZE = 5,
  WM_ACTIVATE = 6,
  WM_PAINT = 15,
  WM_CLOSE = 16,
  WM_SHOWWINDOW = 24,
  WM_KEYDOWN = 256,
  WM_KEYUP = 257,
  WM_CHAR = 258,
  WM_INITDIALOG = 272,
  WM_COMMAND = 273,
  WM_MOUSEMOVE = 512,
  WM_LBUTTONDOWN = 513,
  WM_LBUTTONUP = 514,
  WM_LBUTTONDBLCLK = 515,
  WM_RBUTTONDOWN = 516,
  WM_RBUTTONUP = 517,
  WM_RBUTTONDBLCLK = 518,
};

enum : unsigned long {
  MK_LBUTTON = 1,
  MK_RBUTTON = 2,
  MK_SHIFT = 4,
  MK_CONTROL = 8,
};

inline constexpr unsigned long SIZE_MAXIMIZED = 2;

// Pointer position of a pointer message: x in the low word, y in the high word.
constexpr long PackPoint(int x, int y) {
  return static_cast<long>((static_cast<uint32_t>(y) << 16) | (static_cast<uint32_t>(x) & 0xFFFF));
}
