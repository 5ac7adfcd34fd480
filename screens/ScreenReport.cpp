// Reports of the start screen for test harnesses; see ScreenReport.h.
#include "screens/ScreenReport.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/TextCodec.h"
#include "product/Vur.h"
#include "screens/ScreenLayout.h"
#include "screens/StartScreen.h"
#include "social/ScreenGlobals.h"

namespace screen {

namespace {

struct ReportState {
  bool lines = false;
  std::string dumpDir;
  int frames = 0;
  int dumping = 0;  // the dump draws the view again; that frame is not reported
  std::string lastOrigin;
  std::string lastEditBox;
};

ReportState& State() {
  static ReportState state;
  return state;
}

void Say(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

std::string Flags() {
  std::string f;
  for (bool b : {g_ButtonHi, g_ButtonHiBrowser, g_ButtonHiTaF, g_ButtonHiJoined}) f += b ? '1' : '0';
  f += ' ';
  f += (g_pVur != nullptr && g_pVur->m_bSubscribed) ? 's' : '-';
  f += g_EditWnd != nullptr ? 'e' : '-';
  return f;
}

// Only the content view: drawing the edit box outside its window's frame cycle makes it
// ask for another frame, and the dump would then never end.
GtkWidget* Screen() {
  if (g_hWnd == nullptr || g_hWnd->window == nullptr) return nullptr;
  return g_hWnd->contentView;
}

void SayIfChanged(std::string& last, const std::string& now) {
  if (now == last) return;
  last = now;
  Say(now);
}

void ReportGeometry() {
  if (g_hWnd == nullptr || g_hWnd->contentView == nullptr) return;
  GtkWidget* view = g_hWnd->contentView;
  GdkWindow* top = gtk_widget_get_window(GTK_WIDGET(g_hWnd->window));
  int ox = 0, oy = 0, vx = 0, vy = 0;
  if (top == nullptr) return;
  gdk_window_get_origin(top, &ox, &oy);
  gtk_widget_translate_coordinates(view, GTK_WIDGET(g_hWnd->window), 0, 0, &vx, &vy);
  SayIfChanged(State().lastOrigin, "vur: content origin " + std::to_string(ox + vx) + " " +
                                       std::to_string(oy + vy));
  if (g_EditWnd == nullptr) return;
  int ex = 0, ey = 0;
  gtk_widget_translate_coordinates(g_EditWnd, view, 0, 0, &ex, &ey);
  SayIfChanged(State().lastEditBox,
               "vur: edit box " + std::to_string(ex) + " " + std::to_string(ey) + " " +
                   std::to_string(gtk_widget_get_allocated_width(g_EditWnd)) + " " +
                   std::to_string(gtk_widget_get_allocated_height(g_EditWnd)));
}

struct SurfaceFree {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

gboolean DumpFrame(gpointer data) {
  const int frame = GPOINTER_TO_INT(data);
  GtkWidget* screen = Screen();
  if (screen == nullptr) return G_SOURCE_REMOVE;
  std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight));
  {
    std::unique_ptr<cairo_t, ContextFree> cr(cairo_create(surface.get()));
    ++State().dumping;
    gtk_widget_draw(screen, cr.get());
    --State().dumping;
  }
  const std::string path = State().dumpDir + "/render-" + std::to_string(frame) + ".png";
  if (cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS) {
    Say("vur: render " + std::to_string(frame) + " " + path);
  }
  return G_SOURCE_REMOVE;
}

}  // namespace

void StartReports(VurWindow*) {
  ReportState& s = State();
  const char* origin = std::getenv("VUR_REPORT_ORIGIN");
  const char* dump = std::getenv("VUR_RENDER_DUMP");
  s.lines = origin != nullptr && *origin != '\0';
  s.dumpDir = dump != nullptr ? dump : "";
}

void ReportMove(int x, int y) {
  if (!State().lines) return;
  Say("vur: move " + std::to_string(x) + " " + std::to_string(y) + " " + Flags());
}

void ReportPress() {
  if (State().lines) Say("vur: press " + Flags());
}

void ReportBox(const std::u16string& caption, const std::u16string& text) {
  if (!State().lines) return;
  Say("vur: box " + platform::Utf16ToUtf8(caption) + " | " + platform::Utf16ToUtf8(text));
}

void ReportPaint() {
  ReportState& s = State();
  if (s.dumping > 0 || (!s.lines && s.dumpDir.empty())) return;
  const int frame = ++s.frames;
  if (s.lines) {
    ReportGeometry();
    Say("vur: paint " + std::to_string(frame) + " " + Flags());
  }
  // After the frame: drawing the view again from inside its own draw would nest.
  if (!s.dumpDir.empty()) g_idle_add(DumpFrame, GINT_TO_POINTER(frame));
}

}  // namespace screen
