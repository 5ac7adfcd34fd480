// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/Messages.h"
#include "winlayer/internal/MacEvent.h"

// Only queues a redraw: GTK draws from its main loop, and the WM_PAINT comes from there.
void InvalidateRect(WindowRef window, const tagRECT* rect, bool /*erase*/) {
  if (!window || !window->contentView) return;
  if (!rect) {
    gtk_widget_queue_draw(window->contentView);
    return;
  }
  const int width = rect->right - rect->left;
  const int height = rect->bottom - rect->top;
  if (width <= 0 || height <= 0) return;
  gtk_widget_queue_draw_area(window->contentView, rect->left, rect->top, width, height);
}
