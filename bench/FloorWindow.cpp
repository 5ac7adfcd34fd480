// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// bench_floor_window PICTURE.png: the floor the launcher's start-up is measured against.
// The least a GTK 3 program can do to show what the start screen shows: decode one PNG,
// open a centred, fixed 700x450 window and paint the picture into it. With
// VUR_REPORT_FIRST_DRAW=1 it prints "first-draw <CLOCK_MONOTONIC ns>" at the end of its
// first draw, exactly as the launcher does, and keeps running until it is ended.
// With VUR_FLOOR_TEXT=1 it also draws one line of text through Pango, which the start screen
// needs and the bare floor does not: the difference is the price of text (fontconfig, fonts).
// With VUR_FLOOR_SOLID=RRGGBB it decodes nothing and paints that one colour: the floor of
// any GTK 3 window on this display.
// Built as bench_floor_window_libs it is also linked with libcurl and Boost.Regex, used only
// when VUR_FLOOR_USE_LIBS is set (never in the benchmark): the difference is what loading
// those libraries at start-up costs.
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>

#if defined(VUR_FLOOR_LINK_LIBS)
#include <curl/curl.h>

#include <boost/regex.hpp>
#endif

#include "bench/MonotonicClock.h"

namespace {

bool g_reported = false;

cairo_surface_t* DecodePicture(const char* path) {
  GError* error = nullptr;
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path, &error);
  if (pixbuf == nullptr) {
    std::fprintf(stderr, "bench_floor_window: %s\n", error->message);
    g_error_free(error);
    return nullptr;
  }
  cairo_surface_t* surface = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf));
  cairo_t* cr = cairo_create(surface);
  gdk_cairo_set_source_pixbuf(cr, pixbuf, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  g_object_unref(pixbuf);
  return surface;
}

gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer data) {
  auto* picture = static_cast<cairo_surface_t*>(data);
  cairo_set_source_surface(cr, picture, 0, 0);
  // The one-pixel solid picture covers the window.
  if (cairo_image_surface_get_width(picture) == 1) {
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
  }
  cairo_paint(cr);
  if (std::getenv("VUR_FLOOR_TEXT") != nullptr) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Arial 12");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, "Demo Game", -1);
    cairo_move_to(cr, 300, 330);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
  }
  if (!g_reported && std::getenv("VUR_REPORT_FIRST_DRAW") != nullptr) {
    g_reported = true;
    std::printf("first-draw %lld\n", MonotonicNs());
    std::fflush(stdout);
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: bench_floor_window PICTURE.png\n", stderr);
    return 2;
  }
  gtk_init(nullptr, nullptr);
#if defined(VUR_FLOOR_LINK_LIBS)
  if (std::getenv("VUR_FLOOR_USE_LIBS") != nullptr) {
    std::printf("%s %d\n", curl_version(), boost::regex_search("a@b.c", boost::regex(".+@.+")));
  }
#endif
  cairo_surface_t* picture = nullptr;
  if (const char* solid = std::getenv("VUR_FLOOR_SOLID")) {
    const unsigned long rgb = std::strtoul(solid, nullptr, 16);
    picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(picture);
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0,
                         (rgb & 0xff) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
  } else {
    picture = DecodePicture(argv[1]);
  }
  if (picture == nullptr) {
    return 1;
  }
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "floor");
  gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
  gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
  GtkWidget* view = gtk_drawing_area_new();
  gtk_widget_set_size_request(view, 700, 450);
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(view, "draw", G_CALLBACK(OnDraw), picture);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_widget_show_all(window);
  gtk_main();
  cairo_surface_destroy(picture);
  return 0;
}
