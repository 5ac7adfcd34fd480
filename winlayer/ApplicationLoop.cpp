// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/ApplicationLoop.h"

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <csignal>
#include <vector>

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

gboolean RunSignalCall(gpointer data) {
  const IdleCall* call = static_cast<const IdleCall*>(data);
  call->call(call->value);
  return G_SOURCE_CONTINUE;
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

void SetDefaultFace(const char* family) {
  GtkSettings* settings = gtk_settings_get_default();
  if (settings == nullptr || family == nullptr) return;
  gchar* name = nullptr;
  g_object_get(settings, "gtk-font-name", &name, nullptr);
  PangoFontDescription* font = pango_font_description_from_string(name != nullptr ? name : "");
  g_free(name);
  pango_font_description_set_family(font, family);
  gchar* face = pango_font_description_to_string(font);
  pango_font_description_free(font);
  g_object_set(settings, "gtk-font-name", face, nullptr);
  g_free(face);
}

namespace {

// The running loops, innermost last. A loop of our own rather than gtk_main, which ends
// with a round trip to the display that a Play would wait for.
std::vector<GMainLoop*>& Loops() {
  static std::vector<GMainLoop*> loops;
  return loops;
}

}  // namespace

void RunApplicationLoop() {
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  Loops().push_back(loop);
  g_main_loop_run(loop);
  Loops().pop_back();
  g_main_loop_unref(loop);
}

void QuitApplicationLoop() {
  if (!Loops().empty()) g_main_loop_quit(Loops().back());
}

void CallWhenIdle(void (*call)(int value), int value) {
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, RunIdleCall, new IdleCall{call, value}, FreeIdleCall);
}

void CallOnUserSignal(void (*call)(int value), int value) {
  g_unix_signal_add_full(G_PRIORITY_DEFAULT, SIGUSR1, RunSignalCall, new IdleCall{call, value},
                         FreeIdleCall);
}

}  // namespace winlayer
