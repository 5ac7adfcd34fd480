// What a dialog procedure receives: presses (double-click message first), moves with no
// button down, control hits, command events and paint requests; no keys, releases,
// drags, close box or window changes.
#include "winlayer/DialogHandlers.h"

#include "winlayer/Dialog.h"
#include "winlayer/DialogLoop.h"
#include "winlayer/InterfaceFile.h"
#include "winlayer/PointerInput.h"

namespace {

constexpr guint kAnyButtonMask =
    GDK_BUTTON1_MASK | GDK_BUTTON2_MASK | GDK_BUTTON3_MASK | GDK_BUTTON4_MASK | GDK_BUTTON5_MASK;

int SendPress(VurWindow* dialog, const winlayer::PointerInput& input) {
  const unsigned long flags = winlayer::PressFlags(input);
  if (input.clickCount >= 2) {
    theDProc(dialog, winlayer::DoubleClickMessage(input), flags, input.point);
  }
  return theDProc(dialog, winlayer::DownMessage(input), flags, input.point);
}

// True when the event puts the pointer at a place other than where the dialog last saw
// it, or the dialog sees it for the first time.
bool IsNewPlace(const VurWindow* dialog, const GdkEvent* event) {
  double x = 0, y = 0;
  if (!gdk_event_get_root_coords(event, &x, &y)) return false;
  return !dialog->pointerSeen || x != dialog->pointerRootX || y != dialog->pointerRootY;
}

// Notes where the pointer is now, and whether the procedure has heard of it there.
void NotePointer(VurWindow* dialog, const GdkEvent* event, bool told) {
  double x = 0, y = 0;
  if (!gdk_event_get_root_coords(event, &x, &y)) return;
  const bool moved = IsNewPlace(dialog, event);
  dialog->pointerSeen = true;
  dialog->pointerTold = told || (!moved && dialog->pointerTold);
  dialog->pointerRootX = x;
  dialog->pointerRootY = y;
}

bool InsideContent(VurWindow* dialog, const GdkEvent* event) {
  GdkWindow* toplevel = gtk_widget_get_window(GTK_WIDGET(dialog->window));
  double x = 0, y = 0;
  if (toplevel == nullptr || !gdk_event_get_root_coords(event, &x, &y)) return false;
  gint left = 0, top = 0;
  gdk_window_get_origin(toplevel, &left, &top);
  x -= left;
  y -= top;
  return x >= 0 && y >= 0 && x < gdk_window_get_width(toplevel) && y < gdk_window_get_height(toplevel);
}

// The pointer came into or left the dialog window as a whole (from outside, or the
// window appeared under it or vanished from over it) rather than from one of its
// widgets into another.
bool CrossesTheWindow(VurWindow* dialog, const GdkEventCrossing& crossing) {
  return crossing.window == gtk_widget_get_window(GTK_WIDGET(dialog->window)) &&
         crossing.detail != GDK_NOTIFY_INFERIOR;
}

int Tell(VurWindow* dialog, const GdkEvent* event, guint state) {
  std::optional<long> point = winlayer::ContentPoint(dialog, event);
  if (!point) return kNotHandled;  // above the content
  return theDProc(dialog, WM_MOUSEMOVE, winlayer::ModifierFlags(state), *point);
}

// A move with no button down. The toolkit reports a move from one of the dialog's
// widgets into another (out of an edit field onto the painted view) as crossings only,
// or as crossings and a motion: each new pointer place over the content is told once,
// whichever of them brings it. Crossings of the window as a whole tell nothing; the
// motion that comes with a real move into it does.
int SendMove(VurWindow* dialog, const GdkEvent* event) {
  if (event->type == GDK_MOTION_NOTIFY) {
    const bool repeated = !IsNewPlace(dialog, event) && dialog->pointerTold;
    const bool drag = (event->motion.state & kAnyButtonMask) != 0;
    NotePointer(dialog, event, !drag);
    if (repeated || drag) return kNotHandled;
    return Tell(dialog, event, event->motion.state);
  }
  const GdkEventCrossing& crossing = event->crossing;
  const bool tell = dialog->pointerSeen && IsNewPlace(dialog, event) &&
                    !CrossesTheWindow(dialog, crossing) && crossing.mode == GDK_CROSSING_NORMAL &&
                    (crossing.state & kAnyButtonMask) == 0 && InsideContent(dialog, event);
  NotePointer(dialog, event, tell);
  return tell ? Tell(dialog, event, crossing.state) : kNotHandled;
}

// Every handler here has the dialog's run as its data, so that they, and only they, can
// be disconnected again by it.
VurWindow* DialogOf(gpointer run) { return static_cast<winlayer::ModalRun*>(run)->dialog; }

void OnButtonClicked(GtkButton* button, gpointer run) {
  ModalControlHit(DialogOf(run), GTK_WIDGET(button), kControlButtonPart);
}

// The close box, if the window manager offers one anyway, is not translated and does
// not close the dialog: only the procedure ends it.
gboolean KeepOpen(GtkWidget*, GdkEvent*, gpointer) { return TRUE; }

// A dialog window destroyed from outside must not leave its loop running.
void OnDestroyed(GtkWidget*, gpointer run) { winlayer::EndModal(DialogOf(run)); }

void ConnectButtons(GtkWidget* widget, gpointer run) {
  if (GTK_IS_BUTTON(widget) && GTK_IS_BUILDABLE(widget)) {
    const gchar* name = gtk_buildable_get_name(GTK_BUILDABLE(widget));
    if (name != nullptr && winlayer::ParseControlId(name)) {
      g_signal_connect(widget, "clicked", G_CALLBACK(OnButtonClicked), run);
    }
  }
  if (GTK_IS_CONTAINER(widget)) gtk_container_foreach(GTK_CONTAINER(widget), ConnectButtons, run);
}

void DisconnectAll(GtkWidget* widget, gpointer run) {
  g_signal_handlers_disconnect_by_data(widget, run);
  if (GTK_IS_CONTAINER(widget)) gtk_container_foreach(GTK_CONTAINER(widget), DisconnectAll, run);
}

}  // namespace

int ModalWndProc(VurWindow* dialog, const GdkEvent* event) {
  if (theDProc == nullptr || event == nullptr) return kNotHandled;
  switch (event->type) {
    case GDK_BUTTON_PRESS: {
      NotePointer(dialog, event, true);
      std::optional<winlayer::PointerInput> input = winlayer::ReadPointer(dialog, event);
      if (!input) return kNotHandled;  // above the content, or not readable
      return SendPress(dialog, *input);
    }
    case GDK_BUTTON_RELEASE:
      NotePointer(dialog, event, true);
      return kNotHandled;
    case GDK_MOTION_NOTIFY:
    case GDK_ENTER_NOTIFY:
    case GDK_LEAVE_NOTIFY:
      return SendMove(dialog, event);
    default:
      return kNotHandled;
  }
}

void ModalControlHit(VurWindow* dialog, GtkWidget* control, long part) {
  if (theDProc == nullptr || control == nullptr) return;
  const gchar* name = gtk_buildable_get_name(GTK_BUILDABLE(control));
  std::optional<winlayer::ControlId> id = winlayer::ParseControlId(name != nullptr ? name : "");
  if (!id) return;
  VurWindow* owner = winlayer::WindowOf(control);
  const long partCode = static_cast<int16_t>(part);
  if (theDProc(owner, WM_COMMAND, static_cast<unsigned long>(id->number), partCode) != 0) {
    winlayer::EndModal(dialog);
  }
}

int ModalCommand(VurWindow* dialog, unsigned long commandId, long /*attributes*/) {
  if (theDProc == nullptr || dialog == nullptr) return kNotHandled;
  theDProc(dialog, WM_COMMAND, commandId, 0);
  return 0;
}

gboolean ControlProc(GtkWidget* view, cairo_t* context, gpointer run) {
  VurWindow* dialog = DialogOf(run);
  if (dialog == nullptr || dialog->proc == nullptr) return FALSE;
  const int result = dialog->proc(winlayer::WindowOf(view), WM_PAINT,
                                  reinterpret_cast<unsigned long>(context),
                                  reinterpret_cast<long>(view));
  return result == 0 ? TRUE : FALSE;
}

namespace winlayer {

bool AttachDialogHandlers(ModalRun& run) {
  VurWindow* dialog = run.dialog;
  if (dialog == nullptr || dialog->window == nullptr) return false;
  GtkWidget* toplevel = GTK_WIDGET(dialog->window);
  dialog->commandHandler = ModalCommand;
  dialog->customMessages.clear();
  // Presses and moves over the painted area must reach the dialog's window at all.
  gtk_widget_add_events(toplevel, GDK_BUTTON_PRESS_MASK | GDK_POINTER_MOTION_MASK |
                                      GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK);
  g_signal_connect(toplevel, "delete-event", G_CALLBACK(KeepOpen), &run);
  g_signal_connect(toplevel, "destroy", G_CALLBACK(OnDestroyed), &run);
  ConnectButtons(toplevel, &run);
  if (dialog->contentView != nullptr) {
    gtk_widget_add_events(dialog->contentView, GDK_BUTTON_PRESS_MASK | GDK_POINTER_MOTION_MASK |
                                                   GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK);
    g_signal_connect(dialog->contentView, "draw", G_CALLBACK(ControlProc), &run);
  }
  return true;
}

void DetachDialogHandlers(ModalRun& run) {
  VurWindow* dialog = run.dialog;
  if (dialog == nullptr) return;
  dialog->commandHandler = nullptr;
  if (dialog->window != nullptr) DisconnectAll(GTK_WIDGET(dialog->window), &run);
}

}  // namespace winlayer
