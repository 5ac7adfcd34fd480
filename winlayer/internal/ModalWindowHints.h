// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// What the window manager is told of a dialog or a box: it belongs to the window under it
// (transient, modal), is no task-bar or pager entry of its own and cannot be minimised
// apart from it; its title bar offers moving only, and closing where it has a close box.
#pragma once

#include <gtk/gtk.h>

namespace winlayer {

// Sets those hints on window, transient for parent (none when parent is null). Call
// before the window is shown: the window type cannot change once it is mapped.
void MarkModalWindow(GtkWindow* window, GtkWindow* parent);

}  // namespace winlayer
