// Which window is active, and so whether the launcher is "in front". The window
// manager's word (_NET_ACTIVE_WINDOW) is taken where it gives one: GTK's own focus
// tracking loses the active state when the window manager grabs the keyboard for a
// press on the title bar and never gets it back. Without a window manager GTK's
// is-active is used.
//
// Use: IsActiveWindow(gtkWindow) for one window, ApplicationIsActive() (Window.h) for
// all; WatchActivation calls back whenever the active window may have changed.
#pragma once

#include <gtk/gtk.h>

namespace winlayer {

// A window being destroyed has already lost its GdkWindow when its destroy handlers run;
// the window manager still names it active then, so it is still recognised.
bool IsActiveWindow(GtkWindow* window);

// Remembers the window's X id each time it is realized; AdoptWindow calls this.
void RememberNativeWindow(GtkWindow* window);

// Calls changed() on every change of the window manager's active window (once
// registered, for the life of the process) and leaves GTK's is-active to the caller.
void WatchActivation(void (*changed)());

}  // namespace winlayer
