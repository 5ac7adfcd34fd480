// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Which window is the game's main window, and which widget is its content.
#pragma once

#include <gtk/gtk.h>

namespace pivlet {

// The application's active toplevel, else its first visible one; null when it has none.
GtkWindow* FindMainWindow();

// The window's content child, or the window itself when it has none; null for no window.
GtkWidget* ContentViewOf(GtkWindow* window);

}  // namespace pivlet
