// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Which window is active, and so whether the launcher is "in front", told apart by display
// backend (the window layer's other backend questions are only pointer places:
// PointerInput.cpp, PointerPlace.cpp).
// - X11: the window manager's word (_NET_ACTIVE_WINDOW) where it gives one: GTK's own
//   focus tracking loses the active state when the window manager grabs the keyboard for
//   a press on the title bar and never gets it back. Without a window manager GTK's
//   is-active is used.
// - Wayland: the toplevel's activated state as the compositor configures it
//   (GDK_WINDOW_STATE_FOCUSED). GTK's is-active there follows the keyboard focus, which a
//   seat without a keyboard never gives, and then no pointer input would ever get through.
//
// Use: IsActiveWindow(gtkWindow) for one window, ApplicationIsActive() (WindowHandle.h) for
// all; WatchActivation calls back whenever the active window may have changed.
#pragma once

#include <gtk/gtk.h>

namespace winlayer {

// A window being destroyed has already lost its GdkWindow when its destroy handlers run;
// the window manager still names it active then, so it is still recognised.
bool IsActiveWindow(GtkWindow* window);

// Remembers what the backend needs to recognise the window later (its X id, its last
// activated state) each time it changes; AdoptWindow calls this.
void RememberNativeWindow(GtkWindow* window);

// Calls changed() on every change of the active window (once registered, for the life of
// the process) and leaves GTK's is-active to the caller.
void WatchActivation(void (*changed)());

}  // namespace winlayer
