// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The drawing target of the classic calls, which needs no display.
#pragma once

typedef struct _cairo cairo_t;

// A drawing target: a paint context handed out with WM_PAINT, or a bitmap surface
// (a cairo context whose target is an ARGB32 image surface).
using CGContextRef = cairo_t*;
