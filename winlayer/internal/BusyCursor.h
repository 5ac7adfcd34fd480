// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The busy cursor over every window of the application while the main thread is blocked.
#pragma once

#include <vector>

typedef struct _GdkWindow GdkWindow;
typedef struct _GdkCursor GdkCursor;

// Shows the busy cursor over all realized windows of the application from construction
// to destruction, then puts their own cursors back. Does nothing without a display.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  struct Saved {
    GdkWindow* window;  // a reference is held
    GdkCursor* cursor;  // the window's own cursor (a reference is held), or null
  };
  void Cover(GdkWindow* window, GdkCursor* busy);

  std::vector<Saved> m_saved;
};
