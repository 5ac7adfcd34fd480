// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// A test program for dialogs and message boxes. It shows the interface file's main
// window painted only with the drawing calls from a decoded skin picture, then runs
// dialogs and message boxes as commands on its standard input ask, printing every
// message, every result and what each shown window looks like as one line each.
//
//   dialog_probe SKIN.png TESTS.ui      (placed in <bundle>/Contents/MacOS/)
// Commands: "dialog FILE NAME MODE" (FILE "bundle" takes the bundle's interface file),
//           "box STYLE", "box-long UNITS", "box-word UNITS", "quit".
#include <gtk/gtk.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "draw/Bitmap.h"
#include "draw/Text.h"
#include "draw/TextStyle.h"
#include "platform/TextCodec.h"
#include "screens/ButtonSheet.h"
#include "tests/support/ProbeCommands.h"
#include "tests/support/ProbeStdin.h"
#include "winlayer/Dialog.h"
#include "winlayer/InterfaceFile.h"
#include "winlayer/MessageBox.h"
#include "winlayer/Messages.h"
#include "winlayer/WindowHandle.h"

// This pointer does not own the picture; the holder in main does, and it must outlive every paint.
CGContextRef g_hBmpDc = nullptr;  // the skin: picture and button sheet at once

namespace {

std::string g_testsUi;
// The MODE word of the running dialog command decides how DialogProc answers clicks, WM_INITDIALOG
// and WM_COMMAND.
std::string g_mode;
std::string g_dialogName;
// This is cleared for each dialog, so its position and buttons are reported once, at the first
// paint. The flag for the main window below is never cleared.
bool g_dialogPainted = false;
bool g_mainShown = false;
bool g_buttonHi = false;
VurWindow* g_main = nullptr;

// The piece layout of the probe's skin: the button's two pieces in their two looks.
const ButtonPiece kLeftPiece{0, 400, 0, 420, 30, 20, 0};
const ButtonPiece kRightPiece{30, 400, 30, 420, 40, 20, 3};

using testsupport::Say;

const char* MessageName(unsigned long message) {
  switch (message) {
    case WM_DESTROY: return "WM_DESTROY";
    case WM_MOVE: return "WM_MOVE";
    case WM_SIZE: return "WM_SIZE";
    case WM_ACTIVATE: return "WM_ACTIVATE";
    case WM_PAINT: return "WM_PAINT";
    case WM_CLOSE: return "WM_CLOSE";
    case WM_SHOWWINDOW: return "WM_SHOWWINDOW";
    case WM_KEYDOWN: return "WM_KEYDOWN";
    case WM_KEYUP: return "WM_KEYUP";
    case WM_CHAR: return "WM_CHAR";
    case WM_INITDIALOG: return "WM_INITDIALOG";
    case WM_COMMAND: return "WM_COMMAND";
    case WM_MOUSEMOVE: return "WM_MOUSEMOVE";
    case WM_LBUTTONDOWN: return "WM_LBUTTONDOWN";
    case WM_LBUTTONUP: return "WM_LBUTTONUP";
    case WM_LBUTTONDBLCLK: return "WM_LBUTTONDBLCLK";
    case WM_RBUTTONDOWN: return "WM_RBUTTONDOWN";
    case WM_RBUTTONUP: return "WM_RBUTTONUP";
    case WM_RBUTTONDBLCLK: return "WM_RBUTTONDBLCLK";
    // Numbers without a name here, such as the 1500 sent in mode "send", share this one.
    default: return "WM_OTHER";
  }
}

std::string Describe(const char* who, unsigned long message, unsigned long wParam, long lParam) {
  std::ostringstream line;
  line << "msg " << who << " " << MessageName(message) << " " << wParam << " " << lParam;
  return line.str();
}

// The widget must be realized, because its GDK window is asked for the screen position.
std::string OriginOf(GtkWidget* widget) {
  gint x = 0, y = 0;
  gdk_window_get_origin(gtk_widget_get_window(widget), &x, &y);
  GtkAllocation a;
  gtk_widget_get_allocation(widget, &a);
  // A widget without its own window draws in its parent's, so the origin found is the parent's and
  // the allocation has to be added: a window at 100,50 and an allocation at 10,20 give 110 70. For
  // a widget with its own window that would count the offset twice.
  if (!gtk_widget_get_has_window(widget)) {
    x += a.x;
    y += a.y;
  }
  return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(a.width) + " " +
         std::to_string(a.height);
}

// The name is the one the widget carries in the interface file; a missing control prints as
// "null", so the line is still there to compare.
std::string NameOf(GtkWidget* widget) {
  if (widget == nullptr) return "null";
  const gchar* name =
      GTK_IS_BUILDABLE(widget) ? gtk_buildable_get_name(GTK_BUILDABLE(widget)) : nullptr;
  return name ? name : "unnamed";
}

// The main window: the skin copied whole, a two-piece button, a shadowed centred label.
void PaintMain(CGContextRef context) {
  BitBlt(context, 0, 0, 700, 450, g_hBmpDc, 0, 0, 0);
  BltBtn(context, 600, 380, g_buttonHi, 2, &kLeftPiece, &kRightPiece);
  // Font and alignment are shared by all drawing and stay set, which is why both paint functions
  // set them before their text.
  SetTextFont("Arial", 24);
  g_TextAlign = 2;
  const std::u16string label = u"Probe";
  TextOutHelp(context, 350, 60, &label, 5, 0x000000, 0xafffff);
}

int MainProc(WindowRef window, unsigned long message, unsigned long wParam, long lParam) {
  if (message == WM_PAINT) {
    // The paint message carries its drawing context in wParam.
    PaintMain(reinterpret_cast<CGContextRef>(wParam));
    if (!g_mainShown) {
      // The line is printed after the first paint, when the window has its place on the screen and
      // its picture is drawn. A caller can wait for it before sending pointer events.
      g_mainShown = true;
      Say("mapped main " + OriginOf(winlayer::ContentViewOf(window)));
    }
    return 0;
  }
  // The range tests depend on the order of the message numbers: the pointer messages must lie
  // between WM_MOUSEMOVE and WM_RBUTTONDBLCLK, the key messages between WM_KEYDOWN and WM_CHAR.
  const bool pointer = message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK;
  const bool key = message >= WM_KEYDOWN && message <= WM_CHAR;
  if (pointer || key) Say(Describe("main", message, wParam, lParam));
  // Only painting is claimed here; pointer and key messages are logged and still passed on as not
  // handled.
  return kNotHandled;
}

void PrintControls(WindowRef dialog) {
  for (int id : {4, 5, 6, 8, 9, 15, 16}) {
    // Starting from null for each ID keeps one control from being reported again under the next
    // ID.
    ControlRef control = nullptr;
    GetDialogControl(dialog, id, &control);
    Say("control " + std::to_string(id) + " " + NameOf(control));
  }
}

void PrintEntries(WindowRef dialog) {
  for (int id : {4, 8, 15, 16}) {
    ControlRef control = nullptr;
    GetDialogControl(dialog, id, &control);
    // The ID may belong to a control of another kind, and reading text from anything but an entry
    // would be a GTK error.
    if (control != nullptr && GTK_IS_ENTRY(control)) {
      Say("entry " + std::to_string(id) + " " + gtk_entry_get_text(GTK_ENTRY(control)));
    }
  }
}

// Push buttons of a dialog, by ID and the root position of their centre.
void PrintButtons(GtkWidget* widget, gpointer) {
  if (GTK_IS_BUTTON(widget)) {
    GtkWidget* toplevel = gtk_widget_get_toplevel(widget);
    gint x = 0, y = 0, left = 0, top = 0;
    // The centre is the toplevel's origin, plus the button's offset within it, plus half its size:
    // with left 200, x 30 and width 80 the line says 270. A caller can click there directly.
    gtk_widget_translate_coordinates(widget, toplevel, 0, 0, &x, &y);
    gdk_window_get_origin(gtk_widget_get_window(toplevel), &left, &top);
    GtkAllocation a;
    gtk_widget_get_allocation(widget, &a);
    Say("button " + NameOf(widget) + " " + std::to_string(left + x + a.width / 2) + " " +
        std::to_string(top + y + a.height / 2));
  }
  if (GTK_IS_CONTAINER(widget)) gtk_container_foreach(GTK_CONTAINER(widget), PrintButtons, nullptr);
}

void PaintDialog(WindowRef dialog, CGContextRef context, GtkWidget* view) {
  // The background comes from the skin at 100,100, so it differs from the main window's, which is
  // copied from 0,0.
  BitBlt(context, 0, 0, 340, 280, g_hBmpDc, 100, 100, 0);
  SetTextFont("Arial", 12);
  g_TextAlign = 0;
  const std::u16string label = u"Dialog";
  TextOut(context, 20, 260, &label, 6);
  if (!g_dialogPainted) {
    g_dialogPainted = true;
    // The buttons are printed before the "mapped dialog" line, so whoever waits for that line
    // already has all their positions.
    PrintButtons(GTK_WIDGET(winlayer::ToplevelOf(dialog)), nullptr);
    Say("mapped dialog " + g_dialogName + " " + OriginOf(view));
  }
}

void AskFromDialog(long style) {
  const int answer =
      DisplayMessageBox(nullptr, u"Asked from a dialog.", u"Question", style, 0, nullptr);
  Say("box " + std::to_string(answer));
  // The state is printed after the box has closed, to show what running a box inside a dialog does
  // to the dialog's own done flag.
  Say("state " + std::to_string(ModalDialogIsDone));
}

int DialogProc(WindowRef dialog, unsigned long message, unsigned long wParam, long lParam) {
  // Paints return before the log line, since their number depends on the window system and would
  // make the output differ between runs.
  if (message == WM_PAINT) {
    PaintDialog(dialog, reinterpret_cast<CGContextRef>(wParam),
                reinterpret_cast<GtkWidget*>(lParam));
    return 0;
  }
  Say(Describe("dlg", message, wParam, lParam));
  if (message == WM_INITDIALOG && g_mode == "controls") {
    PrintControls(dialog);
    // This ends the dialog while it is still being set up. The codes 0, 3, 5 and 7 in this
    // procedure differ, so the result line tells which path ended the dialog.
    EndDialog(dialog, 5);
  }
  // The entries still exist at this point, so this prints what had been typed when the dialog
  // ended.
  if (message == WM_DESTROY) PrintEntries(dialog);
  if (message == WM_LBUTTONDOWN) {
    GtkWidget* focus = gtk_window_get_focus(winlayer::ToplevelOf(dialog));
    Say("focus " + NameOf(focus));
    if (g_mode == "end0") EndDialog(dialog, 0);
    if (g_mode == "box") AskFromDialog(20);
    if (g_mode == "send") {
      // The value printed is what the send returned, so the message has been answered by the time
      // the line appears.
      Say("sent " + std::to_string(SendMessage(dialog, WM_COMMAND, 42, 9)));
      Say("sent " + std::to_string(SendMessage(dialog, 1500, 1, 2)));
    }
  }
  if (message == WM_RBUTTONDOWN) {
    if (g_mode == "box") {
      // The dialog is ended before the box opens, so the state line and the final result show
      // whether 3 survives a box run in between.
      EndDialog(dialog, 3);
      AskFromDialog(16);
    } else {
      EndDialog(dialog, 7);
    }
  }
  // This is the one mode in which the procedure returns something other than 0.
  if (message == WM_COMMAND && g_mode == "cmd1") return 1;
  return 0;
}

void RunDialog(const std::string& file, const std::string& name, const std::string& mode) {
  // The globals are set before the dialog opens, because DialogProc already reads them during
  // WM_INITDIALOG.
  g_mode = mode;
  g_dialogName = name;
  g_dialogPainted = false;
  // Mode "null" runs the dialog without a procedure, so no message lines appear for it, only the
  // result.
  WndProc proc = mode == "null" ? nullptr : DialogProc;
  const char* windowName = name.c_str();
  const int result = file == "bundle" ? DialogBox(nullptr, windowName, g_main, proc)
                                      : DialogBoxFromFile(g_testsUi, windowName, g_main, proc);
  Say("result " + std::to_string(result));
}

// --- What shown windows look like -------------------------------------------------

bool HasBold(GtkWidget* label) {
  // The list still belongs to the label and is not released here; the iterator is a separate
  // object and must be destroyed.
  PangoAttrList* list = gtk_label_get_attributes(GTK_LABEL(label));
  if (list == nullptr) return false;
  PangoAttrIterator* it = pango_attr_list_get_iterator(list);
  bool bold = false;
  // The iterator already stands on the first range, so that range is examined before moving on.
  // One bold range anywhere is enough.
  do {
    auto* weight = reinterpret_cast<PangoAttrInt*>(pango_attr_iterator_get(it, PANGO_ATTR_WEIGHT));
    if (weight != nullptr && weight->value >= PANGO_WEIGHT_BOLD) bold = true;
  } while (pango_attr_iterator_next(it));
  pango_attr_iterator_destroy(it);
  return bold;
}

void DescribeLabels(GtkWidget* widget, gpointer) {
  if (GTK_IS_LABEL(widget) && gtk_widget_get_visible(widget)) {
    Say(std::string("alert-label ") + (HasBold(widget) ? "bold " : "plain ") +
        gtk_label_get_text(GTK_LABEL(widget)));
  }
  // forall also visits a container's internal children, which foreach would leave out.
  if (GTK_IS_CONTAINER(widget))
    gtk_container_forall(GTK_CONTAINER(widget), DescribeLabels, nullptr);
}

void DescribeButtons(GtkWidget* widget, gpointer alert) {
  if (GTK_IS_BUTTON(widget) && gtk_widget_get_visible(widget)) {
    gint x = 0, y = 0, left = 0, top = 0;
    gtk_widget_translate_coordinates(widget, GTK_WIDGET(alert), 0, 0, &x, &y);
    gdk_window_get_origin(gtk_widget_get_window(GTK_WIDGET(alert)), &left, &top);
    GtkAllocation a;
    gtk_widget_get_allocation(widget, &a);
    const bool isDefault = gtk_widget_has_default(widget);
    Say(std::string("alert-button ") + gtk_button_get_label(GTK_BUTTON(widget)) + " " +
        std::to_string(left + x + a.width / 2) + " " + std::to_string(top + y + a.height / 2) +
        (isDefault ? " default" : ""));
    // Stopping at the button keeps the walk out of its own label and image.
    return;
  }
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), DescribeButtons, alert);
}

// The icon: where it lies on the screen and whether the theme gave it or it was drawn.
void DescribeIcon(GtkWidget* widget, gpointer alert) {
  if (GTK_IS_IMAGE(widget) && gtk_widget_get_visible(widget)) {
    // The box names its icon by where it came from: the theme's icon name, or "drawn".
    const std::string kind = gtk_widget_get_name(widget);
    gint x = 0, y = 0, left = 0, top = 0;
    gtk_widget_translate_coordinates(widget, GTK_WIDGET(alert), 0, 0, &x, &y);
    gdk_window_get_origin(gtk_widget_get_window(GTK_WIDGET(alert)), &left, &top);
    // Unlike the button lines, this gives the top left corner and the size, not the centre.
    Say("alert-icon " + kind + " " + std::to_string(left + x) + " " + std::to_string(top + y) +
        " " + std::to_string(gtk_widget_get_allocated_width(widget)) + " " +
        std::to_string(gtk_widget_get_allocated_height(widget)));
    return;
  }
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), DescribeIcon, alert);
}

void DescribeAlert(GtkMessageDialog* alert) {
  GtkMessageType type = GTK_MESSAGE_OTHER;
  g_object_get(alert, "message-type", &type, nullptr);
  Say(std::string("alert-shown ") + (type == GTK_MESSAGE_ERROR ? "error" : "other") + " " +
      (gtk_window_get_modal(GTK_WINDOW(alert)) ? "modal" : "modeless"));
  // Labels are looked for in the message area only, so button captions do not turn up as alert
  // text.
  DescribeLabels(gtk_message_dialog_get_message_area(alert), nullptr);
  DescribeButtons(GTK_WIDGET(alert), alert);
  DescribeIcon(GTK_WIDGET(alert), alert);
  Say("alert-size " + std::to_string(gtk_widget_get_allocated_width(GTK_WIDGET(alert))) + " " +
      std::to_string(gtk_widget_get_allocated_height(GTK_WIDGET(alert))));
  // The number of label and button lines varies, so this line tells the reader that the
  // description is complete.
  Say("alert-end");
}

gboolean OnAnyMapEvent(GSignalInvocationHint*, guint, const GValue* values, gpointer) {
  // The hook sees the map event of every widget, and the first value is the widget that emitted
  // it. The probe needs this route because DisplayMessageBox creates its window itself and returns
  // only the answer.
  GObject* object = G_OBJECT(g_value_get_object(&values[0]));
  if (GTK_IS_MESSAGE_DIALOG(object)) DescribeAlert(GTK_MESSAGE_DIALOG(object));
  return TRUE;  // stay hooked
}

// --- Commands ------------------------------------------------------------------------

void BoxOfStyle(testsupport::CommandLine& in) {
  // A missing or unreadable number leaves the style at 0.
  long style = 0;
  in.words >> style;
  Say("box " + std::to_string(DisplayMessageBox(nullptr, u"Something happened.", u"Notice", style,
                                                0, nullptr)));
}

// A text and a caption of that many units, in words, as a damaged product may hold.
void LongBox(testsupport::CommandLine& in) {
  size_t units = 0;
  in.words >> units;
  std::u16string text;
  while (text.size() < units) text += u"Longword ";
  // The loop adds whole words of nine units and overshoots: for 20 units it stops at 27, and the
  // cut leaves "Longword Longword Lo". For 0 units the text stays empty.
  text.resize(units);
  Say("box " + std::to_string(DisplayMessageBox(nullptr, text, text, 0, 0, nullptr)));
}

// One word of that many letters, as a damaged product or a long address may hold.
void LongWordBox(testsupport::CommandLine& in) {
  size_t units = 0;
  in.words >> units;
  // Without a blank there is no word boundary to wrap at, unlike the text of LongBox.
  const std::u16string word(units, u'w');
  Say("box " + std::to_string(DisplayMessageBox(nullptr, word, u"Notice", 0, 0, nullptr)));
}

// Lines run one by one from the stdin watch: a dialog or box run by one line holds the
// next back until it has ended, as the commands of a real caller would.
const testsupport::CommandTable kCommands({
    {"dialog",
     [](testsupport::CommandLine& in) {
       // The words are taken in separate statements because C++ does not fix the order in which
       // function arguments are evaluated.
       const std::string file = in.Word();
       const std::string name = in.Word();
       const std::string mode = in.Word();
       RunDialog(file, name, mode);
     }},
    {"box", BoxOfStyle},
    {"box-long", LongBox},
    {"box-word", LongWordBox},
    {"hover",
     [](testsupport::CommandLine&) {
       // This only flips the look and asks for a repaint; the button changes when PaintMain next
       // runs.
       g_buttonHi = !g_buttonHi;
       InvalidateRect(g_main, nullptr, false);
     }},
    {"quit", [](testsupport::CommandLine&) { gtk_main_quit(); }},
});

std::vector<unsigned char> ReadFile(const char* path) {
  // A file that cannot be opened gives an empty vector, not an error.
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: dialog_probe SKIN TESTS.ui\n", stderr);
    return 2;
  }
  gtk_init(&argc, &argv);
  g_testsUi = argv[2];
  std::vector<unsigned char> skin = ReadFile(argv[1]);
  BitmapHolder skinBitmap(LoadBitmapFromJP2(skin.data(), static_cast<int>(skin.size()), nullptr));
  if (!skinBitmap) {
    std::fprintf(stderr, "%s: not a JPEG or PNG picture\n", argv[1]);
    return 1;
  }
  // The skin and the text style must be in place before the window is shown, since its first paint
  // uses both.
  g_hBmpDc = skinBitmap.get();
  g_style = CreateTextStyle();
  std::string error;
  g_main = winlayer::LoadWindow("VUR", &error);
  if (g_main == nullptr) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  g_signal_add_emission_hook(g_signal_lookup("map-event", GTK_TYPE_WIDGET), 0, OnAnyMapEvent,
                             nullptr, nullptr);
  // The handler goes in before the window is shown, so the first paint reaches MainProc and the
  // "mapped main" line is printed.
  InstallMacHandler(g_main, reinterpret_cast<void*>(MainProc));
  gtk_widget_show(GTK_WIDGET(winlayer::ToplevelOf(g_main)));
  // The command reader is a local of main, so it lives until after the main loop has ended.
  testsupport::StdinCommands commands(kCommands, testsupport::CommandTiming::kAtOnce,
                                      &gtk_main_quit);
  gtk_main();
  // The window goes first, while the style it paints with still exists; the skin is released last,
  // when main returns.
  winlayer::DisposeWindow(g_main);
  DisposeTextStyle(g_style);
  g_style = nullptr;
  return 0;
}
