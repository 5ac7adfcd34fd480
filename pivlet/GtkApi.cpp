// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "pivlet/GtkApi.h"

#include "pivlet/RuntimeSymbols.h"

namespace pivlet {
namespace {

// Holds the table of GTK functions found in the running process. FindGtkInProcess fills a local
// table and copies it here only on full success, so a failed search changes nothing.
GtkApi g_gtk;

}  // namespace

bool FindGtkInProcess() {
  GtkApi found;
  bool complete = true;
// Resolve stands left of && so that it runs for every name, even after a miss.
#define PIVLET_GTK_RESOLVE(name) complete = Resolve(found.name, #name, FindInProcess) && complete;
  PIVLET_GTK_FUNCTIONS(PIVLET_GTK_RESOLVE)
#undef PIVLET_GTK_RESOLVE
  if (!complete || found.gtk_get_major_version() != 3 ||
      found.gdk_display_get_default() == nullptr) {
    return false;
  }
  g_gtk = found;
  return true;
}

const GtkApi& Gtk() { return g_gtk; }

}  // namespace pivlet
