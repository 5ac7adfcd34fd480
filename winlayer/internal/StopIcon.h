// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The stop-alert icon a message box shows: the icon theme's error icon, or a drawn one of
// ours where the theme has none.
#pragma once

#include <gtk/gtk.h>

namespace winlayer {

// The theme's error icon at the size the toolkit gives dialog icons; where no theme has
// one, an octagon of the same size drawn here.
GtkWidget* NewStopIcon();

}  // namespace winlayer
