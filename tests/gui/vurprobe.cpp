// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// vurprobe: a window of an interface file under a procedure that prints every message
// it receives, one line each ("NAME wParam lParam WINDOW"), for the GUI tests to compare
// against tables. Commands on stdin let a test call into the layer from inside.
//
//   vurprobe UIFILE WINDOW [--custom N]... [--focus SIG:NUM] [--fill RRGGBB]
//
// --fill makes the procedure paint its view in that colour, for pixel checks.
//
// Lines printed besides messages:
//   READY xid=0x... x=X y=Y w=W h=H   once the window is mapped (content origin, size)
//   TEXT SIG:NUM text                 an edit field's text changed
//   PAINTCLIP x0 y0 x1 y1             the clip of the WM_PAINT just printed
//   ERROR ...                         the window could not be loaded (exit status 2)
// Commands (one per line), each answered by one line:
//   send MSG W L         -> SENT result        SendMessage(window, MSG, W, L)
//   invalidate [l t r b] -> INVALIDATED        InvalidateRect(window, rect or null, false)
//   result MSG VALUE     -> RESULT MSG VALUE   what the procedure returns for MSG
//   focus SIG:NUM        -> FOCUSED SIG:NUM
//   control SIG:NUM      -> CONTROL SIG:NUM TYPE x y w h | CONTROL SIG:NUM none
//                           FindControl; the place is relative to the content
//   moveresize X Y W H   -> MOVERESIZED        one configure request for both
//   sync                 -> SYNC active=0|1    every input event sent so far is handled;
//                                              whether the launcher counts as in front
//   render PATH          -> RENDERED PATH W H  the view drawn by the program itself
//                                              (gtk_widget_draw), written as binary PPM
//   hide / show          -> HIDDEN / SHOWN     gtk_widget_hide / gtk_widget_show
//   dispose              -> DISPOSED           DisposeWindow
//   quit
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/UniqueHandle.h"
#include "tests/support/ProbeCommands.h"
#include "tests/support/ProbeStdin.h"
#include "winlayer/InterfaceFile.h"
#include "winlayer/Messages.h"
#include "winlayer/WindowHandle.h"

namespace {

VurWindow* g_window = nullptr;
std::map<unsigned long, int> g_results;
bool g_fill = false;
double g_fillRgb[3] = {0, 0, 0};

const char* MessageName(unsigned long message) {
  static const std::map<unsigned long, const char*> names = {
      {WM_DESTROY, "WM_DESTROY"},
      {WM_MOVE, "WM_MOVE"},
      {WM_SIZE, "WM_SIZE"},
      {WM_ACTIVATE, "WM_ACTIVATE"},
      {WM_PAINT, "WM_PAINT"},
      {WM_CLOSE, "WM_CLOSE"},
      {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
      {WM_KEYDOWN, "WM_KEYDOWN"},
      {WM_KEYUP, "WM_KEYUP"},
      {WM_CHAR, "WM_CHAR"},
      {WM_INITDIALOG, "WM_INITDIALOG"},
      {WM_COMMAND, "WM_COMMAND"},
      {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
      {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
      {WM_LBUTTONUP, "WM_LBUTTONUP"},
      {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
      {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
      {WM_RBUTTONUP, "WM_RBUTTONUP"},
      {WM_RBUTTONDBLCLK, "WM_RBUTTONDBLCLK"},
  };
  auto it = names.find(message);
  return it == names.end() ? nullptr : it->second;
}

unsigned long MessageNumber(const std::string& text) {
  for (unsigned long n = 0; n < 1024; ++n) {
    if (const char* name = MessageName(n); name && text == name) return n;
  }
  return std::strtoul(text.c_str(), nullptr, 10);
}

using testsupport::Say;

std::string WindowToken(WindowRef window) {
  if (!window) return "null";
  return window == g_window ? "win" : "other";
}

void PrintPaint(WindowRef window, unsigned long wParam, long lParam) {
  const bool isView =
      g_window && lParam == reinterpret_cast<long>(winlayer::ContentViewOf(g_window));
  Say(std::string("WM_PAINT ") + (wParam ? "cr" : "0") + " " +
      (isView ? "view" : std::to_string(lParam)) + " " + WindowToken(window));
  if (!wParam) return;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  cairo_clip_extents(reinterpret_cast<cairo_t*>(wParam), &x0, &y0, &x1, &y1);
  std::ostringstream clip;
  clip << "PAINTCLIP " << static_cast<int>(x0) << " " << static_cast<int>(y0) << " "
       << static_cast<int>(x1) << " " << static_cast<int>(y1);
  Say(clip.str());
}

int ProbeProc(WindowRef window, unsigned long message, unsigned long wParam, long lParam) {
  if (message == WM_PAINT) {
    PrintPaint(window, wParam, lParam);
    if (g_fill && wParam) {
      auto* cr = reinterpret_cast<cairo_t*>(wParam);
      cairo_set_source_rgb(cr, g_fillRgb[0], g_fillRgb[1], g_fillRgb[2]);
      cairo_paint(cr);
    }
  } else {
    const char* name = MessageName(message);
    Say((name ? std::string(name) : std::to_string(message)) + " " + std::to_string(wParam) + " " +
        std::to_string(lParam) + " " + WindowToken(window));
  }
  if (auto it = g_results.find(message); it != g_results.end()) return it->second;
  if (!MessageName(message)) return static_cast<int>(wParam + static_cast<unsigned long>(lParam));
  return kNotHandled;
}

std::string IdOf(GtkWidget* widget) {
  const char* name = gtk_buildable_get_name(GTK_BUILDABLE(widget));
  std::string id = name ? name : "";
  return id.substr(0, id.find('#'));
}

void OnEntryChanged(GtkEditable* editable, gpointer) {
  Say("TEXT " + IdOf(GTK_WIDGET(editable)) + " " + gtk_entry_get_text(GTK_ENTRY(editable)));
}

void WatchEntries(GtkWidget* widget) {
  if (GTK_IS_ENTRY(widget))
    g_signal_connect(widget, "changed", G_CALLBACK(OnEntryChanged), nullptr);
  if (!GTK_IS_CONTAINER(widget)) return;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* item = children; item; item = item->next) WatchEntries(GTK_WIDGET(item->data));
  g_list_free(children);
}

gboolean OnMapped(GtkWidget* widget, GdkEvent*, gpointer) {
  GdkWindow* gdk = gtk_widget_get_window(widget);
  int x = 0, y = 0;
  gdk_window_get_origin(gdk, &x, &y);
  std::ostringstream line;
  // An X id only where there is one; Wayland tests find the window by the probe's pid.
  const unsigned long xid = GDK_IS_X11_WINDOW(gdk) ? gdk_x11_window_get_xid(gdk) : 0;
  line << "READY xid=0x" << std::hex << xid << std::dec << " x=" << x << " y=" << y
       << " w=" << gdk_window_get_width(gdk) << " h=" << gdk_window_get_height(gdk);
  Say(line.str());
  return FALSE;
}

void Control(const std::string& id) {
  auto parsed = winlayer::ParseControlId(id);
  GtkWidget* control =
      parsed ? winlayer::FindControl(g_window, parsed->signature, parsed->number) : nullptr;
  if (!control) {
    Say("CONTROL " + id + " none");
    return;
  }
  int x = 0, y = 0;
  gtk_widget_translate_coordinates(control, GTK_WIDGET(winlayer::ToplevelOf(g_window)), 0, 0, &x,
                                   &y);
  std::ostringstream line;
  line << "CONTROL " << id << " " << G_OBJECT_TYPE_NAME(control) << " " << x << " " << y << " "
       << gtk_widget_get_allocated_width(control) << " "
       << gtk_widget_get_allocated_height(control);
  Say(line.str());
}

void Focus(const std::string& id) {
  auto parsed = winlayer::ParseControlId(id);
  GtkWidget* control =
      parsed ? winlayer::FindControl(g_window, parsed->signature, parsed->number) : nullptr;
  if (control) gtk_widget_grab_focus(control);
  Say((control ? "FOCUSED " : "NOCONTROL ") + id);
}

// GDK holds back the last motion event of its queue until the window's next frame, so
// after the queue is drained one frame is awaited (with an upper bound, since a hidden
// window draws no frames) and what it let through is handled too.
// The frame flushes the held events, then resumes event delivery.
struct FrameWait {
  bool done = false;
};

void OnFrameDone(GdkFrameClock*, gpointer wait) { static_cast<FrameWait*>(wait)->done = true; }

gboolean OnFrameTimeout(gpointer wait) {
  static_cast<FrameWait*>(wait)->done = true;
  return G_SOURCE_REMOVE;
}

void AwaitOneFrame() {
  GtkWindow* window = winlayer::ToplevelOf(g_window);
  GtkWidget* toplevel = window != nullptr ? GTK_WIDGET(window) : nullptr;
  GdkFrameClock* clock =
      toplevel && gtk_widget_get_mapped(toplevel) ? gtk_widget_get_frame_clock(toplevel) : nullptr;
  if (clock == nullptr) return;
  FrameWait wait;
  const gulong handler =
      g_signal_connect_after(clock, "resume-events", G_CALLBACK(OnFrameDone), &wait);
  const guint timeout = g_timeout_add(1000, OnFrameTimeout, &wait);
  gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_FLUSH_EVENTS);
  while (!wait.done) gtk_main_iteration_do(TRUE);
  g_signal_handler_disconnect(clock, handler);
  if (g_main_context_find_source_by_id(nullptr, timeout) != nullptr) g_source_remove(timeout);
}

// Every event the server has sent so far is in our queue after a round trip; handle
// them all before answering.
void Sync() {
  gdk_display_sync(gdk_display_get_default());
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  AwaitOneFrame();
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  Say(std::string("SYNC active=") + (winlayer::ApplicationIsActive() ? "1" : "0"));
}

void Invalidate(testsupport::CommandLine& command) {
  std::istream& in = command.words;
  tagRECT rect{};
  const bool haveRect = static_cast<bool>(in >> rect.left >> rect.top >> rect.right >> rect.bottom);
  InvalidateRect(g_window, haveRect ? &rect : nullptr, false);
  Say("INVALIDATED");
}

// The view as the program draws it, independent of what covers it on screen.
void Render(testsupport::CommandLine& command) {
  std::istream& in = command.words;
  std::string path;
  in >> path;
  GtkWidget* view = winlayer::ContentViewOf(g_window);
  const int w = view ? gtk_widget_get_allocated_width(view) : 0;
  const int h = view ? gtk_widget_get_allocated_height(view) : 0;
  platform::CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
  {
    platform::CairoContext cr(cairo_create(surface.get()));
    if (view) gtk_widget_draw(view, cr.get());
  }
  cairo_surface_flush(surface.get());
  platform::StdioFile file(std::fopen(path.c_str(), "wb"));
  if (!file || w <= 0 || h <= 0) {
    Say("RENDERFAILED " + path);
    return;
  }
  std::fprintf(file.get(), "P6\n%d %d\n255\n", w, h);
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint32_t pixel = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
      const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                    static_cast<unsigned char>(pixel >> 8),
                                    static_cast<unsigned char>(pixel)};
      std::fwrite(rgb, 1, 3, file.get());
    }
  }
  Say("RENDERED " + path + " " + std::to_string(w) + " " + std::to_string(h));
}

void MoveResize(testsupport::CommandLine& command) {
  std::istream& in = command.words;
  int x = 0, y = 0, w = 0, h = 0;
  in >> x >> y >> w >> h;
  if (GtkWindow* window = winlayer::ToplevelOf(g_window)) {
    gdk_window_move_resize(gtk_widget_get_window(GTK_WIDGET(window)), x, y, w, h);
  }
  Say("MOVERESIZED");
}

void Send(testsupport::CommandLine& in) {
  std::string message;
  int w = 0, l = 0;
  in.words >> message >> w >> l;
  Say("SENT " +
      std::to_string(SendMessage(g_window, static_cast<int>(MessageNumber(message)), w, l)));
}

void Result(testsupport::CommandLine& in) {
  std::string message;
  int value = 0;
  in.words >> message >> value;
  g_results[MessageNumber(message)] = value;
  Say("RESULT " + message + " " + std::to_string(value));
}

void ShowOrHide(testsupport::CommandLine& in) {
  if (GtkWindow* window = winlayer::ToplevelOf(g_window)) {
    if (in.verb == "hide")
      gtk_widget_hide(GTK_WIDGET(window));
    else
      gtk_widget_show(GTK_WIDGET(window));
  }
  Say(in.verb == "hide" ? "HIDDEN" : "SHOWN");
}

const testsupport::CommandTable kCommands(
    {
        {"send", Send},
        {"invalidate", Invalidate},
        {"result", Result},
        {"focus", [](testsupport::CommandLine& in) { Focus(in.Word()); }},
        {"control", [](testsupport::CommandLine& in) { Control(in.Word()); }},
        {"render", Render},
        {"moveresize", MoveResize},
        {"sync", [](testsupport::CommandLine&) { Sync(); }},
        {"hide", ShowOrHide},
        {"show", ShowOrHide},
        {"dispose",
         [](testsupport::CommandLine&) {
           winlayer::DisposeWindow(g_window);
           g_window = nullptr;
           Say("DISPOSED");
         }},
        {"quit", [](testsupport::CommandLine&) { gtk_main_quit(); }},
    },
    [](testsupport::CommandLine& in) {
      if (!in.verb.empty()) Say("UNKNOWN " + in.verb);
    });

struct Options {
  std::string file, name, focus, fill;
  std::vector<unsigned long> customs;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  if (argc < 3) return false;
  options.file = argv[1];
  options.name = argv[2];
  for (int i = 3; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--custom")
      options.customs.push_back(std::strtoul(argv[i + 1], nullptr, 10));
    else if (flag == "--focus")
      options.focus = argv[i + 1];
    else if (flag == "--fill")
      options.fill = argv[i + 1];
    else
      return false;
  }
  return (argc - 3) % 2 == 0;
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fputs("usage: vurprobe UIFILE WINDOW [--custom N]... [--focus SIG:NUM] [--fill RRGGBB]\n",
               stderr);
    return 2;
  }
  std::string error;
  g_window = winlayer::LoadWindowFromFile(options.file, options.name.c_str(), &error);
  if (winlayer::ContentViewOf(g_window) == nullptr) {
    Say("ERROR " + (g_window ? options.file + ": window has no content view" : error));
    return 2;
  }
  InstallMacHandler(g_window, reinterpret_cast<void*>(ProbeProc));
  winlayer::SetCustomMessages(g_window, options.customs);
  if (!options.fill.empty()) {
    const unsigned long rgb = std::strtoul(options.fill.c_str(), nullptr, 16);
    g_fill = true;
    for (int i = 0; i < 3; ++i) g_fillRgb[i] = ((rgb >> (16 - 8 * i)) & 0xFF) / 255.0;
  }
  g_signal_connect(winlayer::ToplevelOf(g_window), "map-event", G_CALLBACK(OnMapped), nullptr);
  WatchEntries(GTK_WIDGET(winlayer::ToplevelOf(g_window)));
  testsupport::StdinCommands commands(kCommands, testsupport::CommandTiming::kAtOnce,
                                      &gtk_main_quit);
  gtk_widget_show(GTK_WIDGET(winlayer::ToplevelOf(g_window)));
  TrackMouse();
  if (!options.focus.empty()) Focus(options.focus);
  gtk_main();
  winlayer::DisposeWindow(g_window);
  return 0;
}
