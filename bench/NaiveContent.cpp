// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// bench_naive_content UPPER.png LOWER.png: the second floor of the start-up figure. What a
// straightforward GTK 3 program does to show the start screen's content: decode the two skin
// pictures, open a centred, fixed 700x450 window, paint the upper picture and the band of
// the lower one, one line of text through Pango, and a GtkEntry over the content where the
// sign-up box is. Nothing is overlapped or deferred beyond making the font map first, which
// any program can do. With VUR_REPORT_FIRST_DRAW=1 it prints "first-draw <ns>" after its
// first draw; it runs until it is ended.
#include <gtk/gtk.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

#include "bench/MonotonicClock.h"

namespace {

struct Content {
  GdkPixbuf* upper = nullptr;
  GdkPixbuf* lower = nullptr;
  bool reported = false;
};

GdkPixbuf* Decode(const char* path) {
  GError* error = nullptr;
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path, &error);
  if (pixbuf == nullptr) {
    std::fprintf(stderr, "bench_naive_content: %s\n", error->message);
    g_error_free(error);
  }
  return pixbuf;
}

gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer data) {
  auto* content = static_cast<Content*>(data);
  gdk_cairo_set_source_pixbuf(cr, content->upper, 0, 0);
  cairo_rectangle(cr, 0, 0, 700, 300);
  cairo_fill(cr);
  gdk_cairo_set_source_pixbuf(cr, content->lower, 0, 300);
  cairo_rectangle(cr, 0, 300, 700, 150);
  cairo_fill(cr);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("Arial 12");
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, "Demo Game", -1);
  cairo_set_source_rgb(cr, 1, 1, 0.7);
  cairo_move_to(cr, 310, 333);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(font);
  g_object_unref(layout);
  if (!content->reported && std::getenv("VUR_REPORT_FIRST_DRAW") != nullptr) {
    content->reported = true;
    std::printf("first-draw %lld\n", MonotonicNs());
    std::fflush(stdout);
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: bench_naive_content UPPER.png LOWER.png\n", stderr);
    return 2;
  }
  // Fontconfig starts in Pango's own thread while GTK starts.
  pango_cairo_font_map_get_default();
  gtk_init(nullptr, nullptr);
  Content content;
  content.upper = Decode(argv[1]);
  content.lower = Decode(argv[2]);
  if (content.upper == nullptr || content.lower == nullptr) {
    return 1;
  }
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "naive");
  gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
  gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
  GtkWidget* overlay = gtk_overlay_new();
  GtkWidget* view = gtk_drawing_area_new();
  gtk_widget_set_size_request(view, 700, 450);
  gtk_container_add(GTK_CONTAINER(overlay), view);
  GtkWidget* entry = gtk_entry_new();
  gtk_widget_set_halign(entry, GTK_ALIGN_START);
  gtk_widget_set_valign(entry, GTK_ALIGN_START);
  gtk_widget_set_margin_start(entry, 471);
  gtk_widget_set_margin_top(entry, 360);
  gtk_widget_set_size_request(entry, 200, 16);
  gtk_overlay_add_overlay(GTK_OVERLAY(overlay), entry);
  gtk_container_add(GTK_CONTAINER(window), overlay);
  g_signal_connect(view, "draw", G_CALLBACK(OnDraw), &content);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_widget_show_all(window);
  gtk_main();
  g_object_unref(content.upper);
  g_object_unref(content.lower);
  return 0;
}
