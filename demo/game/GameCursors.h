// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The demo game's cursors, given by the cursor plug-in that ships in the game's own bundle.
//
// Bundle layout, found from the game's own executable (/proc/self/exe), which sits at
// DemoGame.app/Contents/MacOS/DemoGame:
//   DemoGame.app/Contents/PlugIns/libPivlet.so             the cursor plug-in
//   DemoGame.app/Contents/Resources/cursors/arrow.cur      slot 0, key 1
//   DemoGame.app/Contents/Resources/cursors/crosshair.cur  slot 1, key 2
// Key 0 chooses no cursor. When the game is not inside such a bundle, or the plug-in or a
// cursor file is missing, the game runs on with the default cursor and says why on stderr.
#pragma once

#include <gtk/gtk.h>

// Loads the plug-in and the two cursors and lets keys 1, 2 and 0 choose. Call it once with
// the game's main window; a window not shown yet gets its cursors when it is shown, since
// the plug-in finds the game's window among the visible ones.
void InstallGameCursors(GtkWidget* window);

// The lines ("\n" between them) the game shows to say which key chooses which cursor.
const char* GameCursorsHelpText();
