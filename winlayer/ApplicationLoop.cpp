// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/ApplicationLoop.h"

#include <gtk/gtk.h>

namespace winlayer {

namespace {

struct IdleCall {
  void (*call)(int);
  int value;
};

gboolean RunIdleCall(gpointer data) {
  const IdleCall* idle = static_cast<const IdleCall*>(data);
  idle->call(idle->value);
  return G_SOURCE_REMOVE;
}

void FreeIdleCall(gpointer data) { delete static_cast<IdleCall*>(data); }

}  // namespace

bool StartApplication() {
  // Pango starts fontconfig in a thread of its own once the font map exists: made first, it
  // overlaps the toolkit's start instead of waiting for the first text.
  pango_cairo_font_map_get_default();
  return gtk_init_check(nullptr, nullptr);
}

bool HasDisplay() { return gdk_display_get_default() != nullptr; }

void RunApplicationLoop() { gtk_main(); }

void QuitApplicationLoop() {
  if (gtk_main_level() > 0) gtk_main_quit();
}

void CallWhenIdle(void (*call)(int value), int value) {
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, RunIdleCall, new IdleCall{call, value}, FreeIdleCall);
}

}  // namespace winlayer
