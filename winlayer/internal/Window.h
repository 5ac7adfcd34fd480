// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The window object behind a WindowRef: one GtkWindow loaded from the interface file,
// its content view (the GtkDrawingArea ('mVue', 101)) and what the message layer keeps
// per window. The window layer's own: code above it holds a WindowRef and asks through the
// calls of the public headers (WindowHandle.h and the others).
//
// Use: winlayer::LoadWindow (InterfaceFile.h) makes one; InstallMacHandler (Messages.h)
// attaches a window procedure for the main window; a dialog runner instead sets `proc`,
// `customMessages` and `commandHandler` itself and connects its own GTK handlers to
// `window` / `contentView`, reusing PointerInput.h for pointer messages.
// winlayer::DisposeWindow ends it.
#pragma once

#include <vector>

#include "winlayer/ClickCounter.h"
#include "winlayer/FocusRing.h"
#include "winlayer/WinTypes.h"
#include "winlayer/WindowHandle.h"

// Receives the command events SendMessage(window, WM_COMMAND, commandId, attributes)
// sends to the window; returns what SendMessage hands back. A window without one
// passes such events on (kNotHandled).
using CommandHandler = int (*)(VurWindow* window, unsigned long commandId, long attributes);

struct VurWindow {
  GtkWindow* window = nullptr;       // the toplevel; null once GTK has destroyed it
  GtkWidget* contentView = nullptr;  // ('mVue', 101); null if the window has none

  // The window procedure. Paint, pointer, window and custom messages go to it.
  WndProc proc = nullptr;
  // Custom message numbers (neither WM_COMMAND nor raised by the platform) this window
  // receives through SendMessage; the main window lists none.
  std::vector<unsigned long> customMessages;
  CommandHandler commandHandler = nullptr;

  // Pointer state: our own click counting, and the bounds last reported, so that a
  // configure tells a move from a resize.
  winlayer::ClickCounter clicks;
  bool haveBounds = false;
  bool active = false;  // as last reported with WM_ACTIVATE
  // Where the window last saw the pointer (root coordinates) and whether the procedure
  // has heard of it there, so that a move the toolkit reports only as a crossing between
  // two of its widgets is still told, and told once (PointerPlace.h).
  bool pointerSeen = false;
  bool pointerTold = false;
  double pointerRootX = 0, pointerRootY = 0;
  int contentLeft = 0, contentTop = 0, contentWidth = 0, contentHeight = 0;

  // The keyboard's way through the window's drawn buttons and fields (FocusKeys.h).
  winlayer::FocusRing focus;

  // Signal handlers connected by InstallMacHandler, so that a second installation
  // replaces rather than doubles them.
  std::vector<unsigned long> windowHandlers;  // gulong
  std::vector<unsigned long> viewHandlers;

  bool ListsCustomMessage(unsigned long message) const;
};

namespace winlayer {

// The VurWindow whose toplevel holds widget; null for widgets of other windows.
VurWindow* WindowOf(GtkWidget* widget);

// The main window: the one InstallMacHandler attached a procedure to last; TrackMouse
// works on it. Disposing of it clears it.
void SetMainWindow(VurWindow* window);
VurWindow* MainWindow();

}  // namespace winlayer
