// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The drawing target and the rectangle of the classic calls, which need no display.
#pragma once

#include <cstdint>

typedef struct _cairo cairo_t;

// A drawing target: a paint context handed out with WM_PAINT, or a bitmap surface
// (a cairo context whose target is an ARGB32 image surface).
using CGContextRef = cairo_t*;

struct tagRECT {
  int32_t left;
  int32_t top;
  int32_t right;   // exclusive
  int32_t bottom;  // exclusive
};
