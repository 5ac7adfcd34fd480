// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Test host for the newsletter sign-up and the tell-a-friend dialog. It runs inside a test
// bundle (copied to <bundle>/Contents/MacOS/), builds the settings object from the bundle's
// container, opens a plain main window painted from the lower skin picture with a sign-up
// box on it, and then does what stdin tells it, one command a line:
//
//   taf                 run the tell-a-friend dialog (returns when it is closed)
//   sub                 HandleSubscribe()
//   joined              HandleJoined()
//   edit TEXT           put TEXT (UTF-8) into the sign-up box
//   editbroken          replace the sign-up box by a control whose text cannot be read
//   field ID TEXT       put TEXT into field ID of the running dialog
//   where               print the screen origins of both content views
//   quit
//
// It prints, one line each: "ready ...", every box that appears ("box xid=... caption=...
// text=..."), every message the dialog procedure gets with the hover flags and the number of
// repaint requests it made, and the end of each command. Tests wait for these lines.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "draw/Bitmap.h"
#include "platform/TextCodec.h"
#include "product/MemBuffer.h"
#include "product/StartScreenHook.h"
#include "product/Vur.h"
#include "screens/ScreenGlobals.h"
#include "screens/Subscription.h"
#include "screens/TellAFriend.h"
#include "tests/support/ProbeCommands.h"
#include "tests/support/ProbeStdin.h"
#include "winlayer/Dialog.h"
#include "winlayer/Messages.h"
#include "winlayer/WindowHandle.h"

// The host stands in for the start screen and sets the screen's globals itself; a
// container that launches at once never asks for the screen.
bool RefuseStartScreen(Vur*) {
  std::fputs("social_host: the start screen was asked for\n", stderr);
  return false;
}

// Repaint requests are counted on their way into the window layer (linked with
// --wrap for this one function), so a test sees each request, not only the paints that
// GTK folds them into.
void RealInvalidateRect(WindowRef window, const tagRECT* rect,
                        bool erase) __asm__("__real__Z14InvalidateRectP9VurWindowPK7tagRECTb");
void WrapInvalidateRect(WindowRef window, const tagRECT* rect,
                        bool erase) __asm__("__wrap__Z14InvalidateRectP9VurWindowPK7tagRECTb");

namespace {

WindowRef g_dialog = nullptr;
int g_invalidateCount = 0;

using testsupport::Say;

// Lines stay one line: a line break inside a text is shown as \n.
std::string OneLine(std::string text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

unsigned long Xid(GtkWidget* widget) {
  GdkWindow* w = gtk_widget_get_window(widget);
  return w != nullptr ? gdk_x11_window_get_xid(w) : 0;
}

std::string Origin(GtkWidget* view) {
  int x = 0;
  int y = 0;
  GdkWindow* w = view != nullptr ? gtk_widget_get_window(view) : nullptr;
  if (w != nullptr) {
    gdk_window_get_origin(w, &x, &y);
  }
  return std::to_string(x) + " " + std::to_string(y);
}

// True while the badge's pixels stand at (460, 6) of the lower skin picture.
bool BadgeInSheet() {
  cairo_surface_t* s = cairo_get_target(g_hBmpDc);
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < 85; y += 7) {
    for (int x = 0; x < 221; x += 5) {
      const auto* from = reinterpret_cast<const uint32_t*>(data + (153 + y) * stride) + x;
      const auto* to = reinterpret_cast<const uint32_t*>(data + (6 + y) * stride) + 460 + x;
      if (*from != *to) {
        return false;
      }
    }
  }
  return true;
}

// Every box and dialog that appears is reported once it is really on screen.
gboolean OnMapEvent(GSignalInvocationHint*, guint, const GValue* values, gpointer) {
  GObject* object = static_cast<GObject*>(g_value_get_object(&values[0]));
  if (GTK_IS_MESSAGE_DIALOG(object)) {
    gchar* caption = nullptr;
    gchar* text = nullptr;
    g_object_get(object, "text", &caption, "secondary-text", &text, nullptr);
    Say("box xid=" + std::to_string(Xid(GTK_WIDGET(object))) +
        " badge=" + (BadgeInSheet() ? "yes" : "no") +
        " caption=" + OneLine(caption ? caption : "") + " text=" + OneLine(text ? text : ""));
    g_free(caption);
    g_free(text);
  } else if (g_dialog != nullptr &&
             GTK_WIDGET(object) == GTK_WIDGET(winlayer::ToplevelOf(g_dialog))) {
    Say("dialog mapped xid=" + std::to_string(Xid(GTK_WIDGET(object))) + " origin " +
        Origin(winlayer::ContentViewOf(g_dialog)) +
        " title=" + OneLine(gtk_window_get_title(winlayer::ToplevelOf(g_dialog))));
  }
  return TRUE;
}

gboolean OnUnmap(GSignalInvocationHint*, guint, const GValue* values, gpointer) {
  GObject* object = static_cast<GObject*>(g_value_get_object(&values[0]));
  if (GTK_IS_MESSAGE_DIALOG(object)) {
    Say("box gone");
  }
  return TRUE;
}

const char* Flags() {
  static char text[32];
  std::snprintf(text, sizeof text, "%d %d %d", g_bTaFDlgBtnHI ? 1 : 0, g_bTaFDlgInfoHI ? 1 : 0,
                g_bTaFDlgCloseHI ? 1 : 0);
  return text;
}

// The dialog runs under this procedure, which reports each message and hands it on.
int HostTafProc(WindowRef window, unsigned long message, unsigned long wParam, long lParam) {
  if (message == WM_INITDIALOG) {
    g_dialog = window;
  }
  const int before = g_invalidateCount;
  const int result = TellAFriendProc(window, message, wParam, lParam);
  if (message == WM_PAINT) {
    Say(std::string("dialog paint flags ") + Flags());
  } else if (message != WM_COMMAND) {
    const auto packed = static_cast<uint32_t>(lParam);
    Say("dialog msg " + std::to_string(message) + " at " + std::to_string(packed & 0xFFFF) + " " +
        std::to_string(static_cast<int16_t>(packed >> 16)) + " flags " + Flags() + " invalidated " +
        std::to_string(g_invalidateCount - before) + " result " + std::to_string(result));
  }
  if (message == WM_DESTROY) {
    g_dialog = nullptr;
  }
  return result;
}

int MainProc(WindowRef, unsigned long message, unsigned long wParam, long) {
  if (message != WM_PAINT) {
    return kNotHandled;
  }
  // The screen's lower band: the top 150 rows of the lower skin picture.
  BitBlt(reinterpret_cast<CGContextRef>(wParam), 0, 300, 700, 150, g_hBmpDc, 0, 0, 0);
  Say("main paint");
  return 0;
}

bool LoadLowerSkin() {
  MemBuffer buffer;
  if (!buffer.Init("vur_mac\\vur.vur", g_pVur->m_szContainerKey)) {
    return false;
  }
  const auto bytes = buffer.Bytes();
  const auto offset = static_cast<size_t>(g_imageOffesets[0]);
  const auto length = static_cast<size_t>(g_imageOffesets[1]);
  if (length == 0 || offset > bytes.size() || length > bytes.size() - offset) {
    return false;
  }
  std::string copy(reinterpret_cast<const char*>(bytes.data()) + offset, length);
  g_hBmpDc = LoadBitmapFromJP2(reinterpret_cast<unsigned char*>(copy.data()),
                               static_cast<int>(length), nullptr);
  return g_hBmpDc != nullptr;
}

// A plain main window: the content view with the sign-up box over it, where the screen
// puts its own.
GtkWidget* g_mainOverlay = nullptr;

void MakeEditBox() {
  g_EditWnd = gtk_entry_new();
  gtk_widget_set_halign(g_EditWnd, GTK_ALIGN_START);
  gtk_widget_set_valign(g_EditWnd, GTK_ALIGN_START);
  gtk_widget_set_margin_start(g_EditWnd, 470);
  gtk_widget_set_margin_top(g_EditWnd, 360);
  gtk_overlay_add_overlay(GTK_OVERLAY(g_mainOverlay), g_EditWnd);
  gtk_widget_show(g_EditWnd);
}

void OpenMainWindow() {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "social host");
  gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
  g_mainOverlay = gtk_overlay_new();
  GtkWidget* view = gtk_drawing_area_new();
  gtk_widget_set_size_request(view, 700, 450);
  gtk_container_add(GTK_CONTAINER(g_mainOverlay), view);
  gtk_container_add(GTK_CONTAINER(window), g_mainOverlay);
  g_hWnd = winlayer::AdoptWindow(GTK_WINDOW(window), view);
  InstallMacHandler(g_hWnd, reinterpret_cast<void*>(&MainProc));
  if (!g_pVur->m_bSubscribed) {
    MakeEditBox();
  }
  gtk_widget_show_all(window);
}

void Done(const std::string& what) {
  Say(what + " done subscribed=" + (g_pVur->m_bSubscribed ? "1" : "0") + " editbox=" +
      (g_EditWnd != nullptr ? "1" : "0") + " badge=" + (BadgeInSheet() ? "yes" : "no"));
}

void Unknown(testsupport::CommandLine& in) { Say("unknown command: " + in.line); }

void RunTellAFriend(testsupport::CommandLine&) {
  const int result = DisplayTellAFriendDialog(nullptr, g_hWnd, &HostTafProc);
  Say("taf result " + std::to_string(result));
}

void SetEditText(testsupport::CommandLine& in) {
  if (in.line.rfind("edit ", 0) != 0 || g_EditWnd == nullptr) {
    Unknown(in);
    return;
  }
  gtk_entry_set_text(GTK_ENTRY(g_EditWnd), in.line.substr(5).c_str());
  Say("edit set");
}

void BreakEditBox(testsupport::CommandLine&) {
  if (g_EditWnd != nullptr) {
    gtk_widget_destroy(g_EditWnd);
  }
  g_EditWnd = gtk_label_new("not an edit field");
  gtk_overlay_add_overlay(GTK_OVERLAY(g_mainOverlay), g_EditWnd);
  Say("edit broken");
}

void SetField(testsupport::CommandLine& in) {
  const std::string& cmd = in.line;
  if (cmd.rfind("field ", 0) != 0 || g_dialog == nullptr) {
    Unknown(in);
    return;
  }
  const size_t space = cmd.find(' ', 6);
  const int id = std::stoi(cmd.substr(6, space - 6));
  ControlRef control = nullptr;
  GetDialogControl(g_dialog, id, &control);
  if (control != nullptr) {
    gtk_entry_set_text(GTK_ENTRY(control),
                       space == std::string::npos ? "" : cmd.c_str() + space + 1);
  }
  Say("field " + std::to_string(id) + (control != nullptr ? " set" : " missing"));
}

// Commands run from an idle callback, not from the stdin watch itself, so that the watch
// keeps reading while a dialog or box runs its own loop.
const testsupport::CommandTable kCommands(
    {
        {"taf", RunTellAFriend},
        {"sub",
         [](testsupport::CommandLine&) {
           HandleSubscribe();
           Done("sub");
         }},
        {"joined",
         [](testsupport::CommandLine&) {
           HandleJoined();
           Done("joined");
         }},
        {"edit", SetEditText},
        {"editbroken", BreakEditBox},
        {"field", SetField},
        {"where",
         [](testsupport::CommandLine&) {
           Say("where main " + Origin(winlayer::ContentViewOf(g_hWnd)) + " dialog " +
               (g_dialog != nullptr ? Origin(winlayer::ContentViewOf(g_dialog))
                                    : std::string("none")));
         }},
        {"quit",
         [](testsupport::CommandLine&) {
           // Leaves from inside any dialog or box loop as well.
           std::fflush(stdout);
           std::_Exit(0);
         }},
    },
    Unknown);

gboolean OnMainMapped(GtkWidget*, GdkEvent*, gpointer) {
  Say("ready main xid=" + std::to_string(Xid(GTK_WIDGET(winlayer::ToplevelOf(g_hWnd)))) +
      " origin " + Origin(winlayer::ContentViewOf(g_hWnd)) +
      " subscribed=" + (g_pVur->m_bSubscribed ? "1" : "0"));
  return FALSE;
}

}  // namespace

void WrapInvalidateRect(WindowRef window, const tagRECT* rect, bool erase) {
  ++g_invalidateCount;
  if (window == g_hWnd) {
    Say("invalidate main");
  }
  RealInvalidateRect(window, rect, erase);
}

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  // The key is line 1 of the launch configuration; the tests pass it on the command line.
  if (argc != 2) {
    std::fputs("usage: social_host KEYTEXT\n", stderr);
    return 2;
  }
  SetStartScreenOpener(&RefuseStartScreen);
  std::unique_ptr<Vur> settings(new Vur(argv[1]));
  if (!LoadLowerSkin()) {
    std::fputs("social_host: the lower skin picture cannot be decoded\n", stderr);
    return 1;
  }
  g_signal_add_emission_hook(g_signal_lookup("map-event", GTK_TYPE_WIDGET), 0, &OnMapEvent, nullptr,
                             nullptr);
  g_signal_add_emission_hook(g_signal_lookup("unmap", GTK_TYPE_WIDGET), 0, &OnUnmap, nullptr,
                             nullptr);
  OpenMainWindow();
  g_signal_connect(winlayer::ToplevelOf(g_hWnd), "map-event", G_CALLBACK(&OnMainMapped), nullptr);

  {
    testsupport::StdinCommands commands(kCommands, testsupport::CommandTiming::kFromIdle,
                                        &gtk_main_quit);
    gtk_main();
  }
  winlayer::DisposeWindow(g_hWnd);
  g_hWnd = nullptr;
  ReleaseBitmap(g_hBmpDc);
  g_hBmpDc = nullptr;
  return 0;
}
