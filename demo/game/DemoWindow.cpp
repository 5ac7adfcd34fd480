// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "demo/game/DemoWindow.h"

#include <gdk/gdkkeysyms.h>

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "demo/game/DemoReport.h"
#include "demo/game/GameCursors.h"

namespace {

// Whole 8-bit values, so a screenshot shows exactly these bytes.
constexpr double kBackground[3] = {28 / 255.0, 40 / 255.0, 64 / 255.0};
constexpr double kMargin = 32;
constexpr double kLineGap = 10;

// ShowDemoWindow fills this before it connects OnDraw, which reads it at every repaint; the first
// entry is drawn as the title.
std::vector<std::string> g_lines;

// The event is reported first, while the loop still runs; gtk_main_quit only makes gtk_main
// return, so code after this call still runs.
void Quit(const char* reason) {
  ReportDemoEvent(std::string("quit ") + reason);
  gtk_main_quit();
}

gboolean OnDraw(GtkWidget* widget, cairo_t* cr, gpointer) {
  cairo_set_source_rgb(cr, kBackground[0], kBackground[1], kBackground[2]);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.90);
  PangoLayout* layout = gtk_widget_create_pango_layout(widget, nullptr);
  PangoFontDescription* title = pango_font_description_from_string("Sans Bold 22");
  PangoFontDescription* font = pango_font_description_from_string("Sans 14");
  // Pango measures in 1/PANGO_SCALE of a pixel: 640 - 2 * 32 leaves 576 pixels, passed as 576 *
  // 1024 = 589824.
  pango_layout_set_width(layout, static_cast<int>((kDemoWidth - 2 * kMargin) * PANGO_SCALE));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  double y = kMargin;
  for (const std::string& line : g_lines) {
    // Compares addresses, not text, so a later line that repeats the title's words still gets the
    // body font.
    pango_layout_set_font_description(layout, &line == &g_lines.front() ? title : font);
    pango_layout_set_text(layout, line.c_str(), static_cast<int>(line.size()));
    cairo_move_to(cr, kMargin, y);
    pango_cairo_show_layout(cr, layout);
    int height = 0;
    pango_layout_get_pixel_size(layout, nullptr, &height);
    // The measured height covers wrapped rows too, so a long line pushes the next one down.
    y += height + kLineGap;
  }
  pango_font_description_free(font);
  pango_font_description_free(title);
  g_object_unref(layout);
  return TRUE;
}

// FALSE passes other keys on, so the cursor handler that InstallGameCursors connects to the same
// window later still sees 1, 2 and 0.
gboolean OnKey(GtkWidget*, GdkEventKey* event, gpointer) {
  if (event->keyval == GDK_KEY_Escape) {
    Quit("escape");
    return TRUE;
  }
  return FALSE;
}

gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer) {
  Quit("close");
  return TRUE;  // the main loop ends; the window goes with the process
}

gboolean OnMapped(GtkWidget*, GdkEvent*, gpointer) {
  ReportDemoEvent("shown");
  return FALSE;
}

gboolean OnExitTimer(gpointer) {
  Quit("timer");
  return G_SOURCE_REMOVE;
}

}  // namespace

std::vector<std::string> DemoTextLines(std::string_view cursorHelp) {
  std::vector<std::string> lines = {
      "DemoGame",
      "The demo game of the vur launcher. The launcher started it and waits until it has ended.",
      "Press Escape or close the window to quit.",
  };
  // Empty pieces are dropped: "a\n\nb" adds a and b. With no newline left, find gives npos, substr
  // takes the whole rest and the loop ends.
  while (!cursorHelp.empty()) {
    const size_t end = cursorHelp.find('\n');
    const std::string_view line = cursorHelp.substr(0, end);
    if (!line.empty()) {
      lines.emplace_back(line);
    }
    cursorHelp = end == std::string_view::npos ? std::string_view() : cursorHelp.substr(end + 1);
  }
  return lines;
}

std::optional<unsigned> ParseExitAfter(const char* text) {
  if (text == nullptr || *text == '\0') {
    return std::nullopt;
  }
  const char* end = text + std::strlen(text);
  unsigned value = 0;
  // from_chars skips no blanks and takes no sign for an unsigned, so "250" gives 250, while " 250"
  // and "-1" fail, "250ms" stops before the end, and a number too big for unsigned sets error.
  const auto [stop, error] = std::from_chars(text, end, value);
  if (error != std::errc() || stop != end) {
    return std::nullopt;
  }
  return value;
}

GtkWidget* ShowDemoWindow() {
  g_lines = DemoTextLines(GameCursorsHelpText());
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "DemoGame");
  gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
  GtkWidget* area = gtk_drawing_area_new();
  gtk_widget_set_size_request(area, kDemoWidth, kDemoHeight);
  gtk_container_add(GTK_CONTAINER(window), area);
  g_signal_connect(area, "draw", G_CALLBACK(OnDraw), nullptr);
  g_signal_connect(window, "key-press-event", G_CALLBACK(OnKey), nullptr);
  g_signal_connect(window, "delete-event", G_CALLBACK(OnDelete), nullptr);
  g_signal_connect(window, "map-event", G_CALLBACK(OnMapped), nullptr);
  if (const std::optional<unsigned> ms = ParseExitAfter(std::getenv("VUR_DEMO_GAME_EXIT_MS"))) {
    g_timeout_add(*ms, OnExitTimer, nullptr);
  }
  gtk_widget_show_all(window);
  // Comes after gtk_widget_show_all so that the window already counts as visible and the cursors
  // load at once.
  InstallGameCursors(window);
  return window;
}
