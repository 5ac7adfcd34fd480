// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// What a dialog procedure receives: presses (double-click message first), moves with no
// button down, control hits, command events, the close box (WM_CLOSE) and paint
// requests; keys only as its focus ring turns them into presses (FocusKeys.h); no
// releases, drags or window changes.
#include "winlayer/internal/DialogHandlers.h"

#include "winlayer/Dialog.h"
#include "winlayer/FocusKeys.h"
#include "winlayer/InterfaceFile.h"
#include "winlayer/internal/DialogLoop.h"
#include "winlayer/internal/PointerInput.h"
#include "winlayer/internal/PointerPlace.h"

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

int Tell(VurWindow* dialog, const GdkEvent* event, guint state) {
  std::optional<long> point = winlayer::ContentPoint(dialog, event);
  if (!point) return kNotHandled;  // above the content
  return theDProc(dialog, WM_MOUSEMOVE, winlayer::ModifierFlags(state), *point);
}

// A move with no button down, including one the toolkit reports only as a crossing
// between two of the dialog's widgets (PointerPlace.h); each is told once.
int SendMove(VurWindow* dialog, const GdkEvent* event) {
  if (event->type == GDK_MOTION_NOTIFY) {
    const bool drag = (event->motion.state & kAnyButtonMask) != 0;
    if (!winlayer::TakeMotion(dialog, event, !drag)) return kNotHandled;
    return Tell(dialog, event, event->motion.state);
  }
  if (!winlayer::TakeCrossing(dialog, event)) return kNotHandled;
  return Tell(dialog, event, event->crossing.state);
}

// Every handler here has the dialog's run as its data, so that they, and only they, can
// be disconnected again by it.
VurWindow* DialogOf(gpointer run) { return static_cast<winlayer::ModalRun*>(run)->dialog; }

void OnButtonClicked(GtkButton* button, gpointer run) {
  ModalControlHit(DialogOf(run), GTK_WIDGET(button), kControlButtonPart);
}

// The dialog's focus ring takes its keys before the fields and the toolkit see them.
gboolean OnKey(GtkWidget*, GdkEventKey* key, gpointer run) {
  return winlayer::HandleFocusKey(DialogOf(run), key->keyval, key->state) ? TRUE : FALSE;
}

// The close box the window manager draws is WM_CLOSE to the procedure, which ends the
// dialog as its own close button does; the toolkit never destroys the window for it.
gboolean OnCloseBox(GtkWidget*, GdkEvent*, gpointer run) {
  VurWindow* dialog = DialogOf(run);
  if (theDProc != nullptr && dialog != nullptr) theDProc(dialog, WM_CLOSE, 0, 0);
  return TRUE;
}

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
      winlayer::NotePointer(dialog, event, true);
      std::optional<winlayer::PointerInput> input = winlayer::ReadPointer(dialog, event);
      if (!input) return kNotHandled;  // above the content, or not readable
      return SendPress(dialog, *input);
    }
    case GDK_BUTTON_RELEASE: winlayer::NotePointer(dialog, event, true); return kNotHandled;
    case GDK_MOTION_NOTIFY:
    case GDK_ENTER_NOTIFY:
    case GDK_LEAVE_NOTIFY: return SendMove(dialog, event);
    default: return kNotHandled;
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
  const int result =
      dialog->proc(winlayer::WindowOf(view), WM_PAINT, reinterpret_cast<unsigned long>(context),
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
  g_signal_connect(toplevel, "delete-event", G_CALLBACK(OnCloseBox), &run);
  g_signal_connect(toplevel, "key-press-event", G_CALLBACK(OnKey), &run);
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
