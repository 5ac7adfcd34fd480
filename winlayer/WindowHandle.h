// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// What code above the window layer does with a window it holds as a WindowRef: make one
// around a toolkit window, end it, and ask for the toolkit's objects a call of its own
// needs (the parent of a box or of a URL opened over it). The window object itself is the
// layer's own (winlayer/internal/Window.h).
#pragma once

#include <vector>

#include "winlayer/WinTypes.h"

// Only pointers to the toolkit's objects pass here, so includers need not see GTK.
typedef struct _GtkWindow GtkWindow;

namespace winlayer {

// Wraps a GtkWindow (taking over its ownership) and its content view. The window object
// is attached to the GtkWindow, so the layer finds it again from any widget inside.
VurWindow* AdoptWindow(GtkWindow* window, GtkWidget* contentView);

// Destroys the GtkWindow (its destroy signal still reaches the handlers, so the
// procedure gets WM_DESTROY) and frees the window object. Null is ignored.
void DisposeWindow(VurWindow* window);

// The window's toplevel; null for a null window and once GTK has destroyed it.
GtkWindow* ToplevelOf(WindowRef window);

// The window's content view ('mVue', 101); null for a null window, a window loaded without
// one and once GTK has destroyed it.
GtkWidget* ContentViewOf(WindowRef window);

// The custom message numbers (neither WM_COMMAND nor raised by the platform) the window
// receives through SendMessage (Messages.h), replacing those it listed.
void SetCustomMessages(WindowRef window, std::vector<unsigned long> messages);

// True while one of the process's toplevel windows is the active one: the launcher is
// "in front". Input and window changes are translated only then.
bool ApplicationIsActive();

}  // namespace winlayer
