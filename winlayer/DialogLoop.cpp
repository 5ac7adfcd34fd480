// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// A dialog's procedure must see a press only after the toolkit has handled it (an edit
// field takes the focus first), yet an edit field consumes presses before they reach
// any handler of the dialog window. So while a dialog runs, every event passes through
// this hook: the toolkit handles it in full, then the dialog's share is translated.
#include "winlayer/internal/DialogLoop.h"

#include <gtk/gtk.h>

#include "winlayer/Dialog.h"
#include "winlayer/internal/AccessibleView.h"
#include "winlayer/internal/DialogHandlers.h"
#include "winlayer/internal/HeldClose.h"

namespace winlayer {
namespace {

ModalRun* g_currentRun = nullptr;
int g_inputHolds = 0;

bool IsInput(const GdkEvent* event) {
  switch (event->type) {
    case GDK_MOTION_NOTIFY:
    case GDK_BUTTON_PRESS:
    case GDK_2BUTTON_PRESS:
    case GDK_3BUTTON_PRESS:
    case GDK_BUTTON_RELEASE:
    case GDK_KEY_PRESS:
    case GDK_KEY_RELEASE:
    case GDK_ENTER_NOTIFY:
    case GDK_LEAVE_NOTIFY:
    case GDK_SCROLL:
    case GDK_DELETE:
    case GDK_TOUCH_BEGIN:
    case GDK_TOUCH_UPDATE:
    case GDK_TOUCH_END:
    case GDK_TOUCH_CANCEL:
    case GDK_TOUCHPAD_SWIPE:
    case GDK_TOUCHPAD_PINCH:
    case GDK_PAD_BUTTON_PRESS:
    case GDK_PAD_BUTTON_RELEASE:
    case GDK_PAD_RING:
    case GDK_PAD_STRIP:
    case GDK_PROXIMITY_IN:
    case GDK_PROXIMITY_OUT: return true;
    default: return false;
  }
}

GdkWindow* DialogSurface(VurWindow* dialog) {
  if (dialog == nullptr || dialog->window == nullptr) return nullptr;
  return gtk_widget_get_window(GTK_WIDGET(dialog->window));
}

// Events of other windows (the toolkit redirects them to the modal dialog) and events
// while an alert on top holds the grab are not the dialog's.
bool IsDialogsEvent(VurWindow* dialog, const GdkEvent* event) {
  GdkWindow* surface = DialogSurface(dialog);
  GdkWindow* eventWindow = event->any.window;
  if (surface == nullptr || eventWindow == nullptr) return false;
  if (gdk_window_get_toplevel(eventWindow) != surface) return false;
  GtkWidget* grab = gtk_grab_get_current();
  return grab == nullptr || gtk_widget_get_toplevel(grab) == GTK_WIDGET(dialog->window);
}

// What the toolkit installs as its dispatcher at start-up.
void ToolkitDispatch(GdkEvent* event, gpointer) { gtk_main_do_event(event); }

void DialogEventHook(GdkEvent* event, gpointer) {
  if (g_inputHolds > 0 && IsInput(event)) {
    KeepHeldClose(event);  // a close is kept, not dropped
    return;
  }
  gtk_main_do_event(event);
  ModalRun* run = g_currentRun;
  if (run == nullptr || !IsDialogsEvent(run->dialog, event)) return;
  ModalWndProc(run->dialog, event);
  // A result stored by any means ends the dialog after its next event.
  if (ModalDialogIsDone != kNoDialogResult) EndModal(run->dialog);
}

// The hook is in place while a dialog runs or input is held, the toolkit's own otherwise.
void InstallHook() {
  if (g_currentRun != nullptr || g_inputHolds > 0) {
    gdk_event_handler_set(DialogEventHook, nullptr, nullptr);
  } else {
    gdk_event_handler_set(ToolkitDispatch, nullptr, nullptr);
  }
}

}  // namespace

ModalRun* CurrentModalRun() { return g_currentRun; }

void BeginModal(ModalRun& run) {
  run.outer = g_currentRun;
  run.loop = g_main_loop_new(nullptr, FALSE);
  g_currentRun = &run;
  InstallHook();
}

void RunModal(ModalRun& run) {
  if (!run.endRequested) g_main_loop_run(run.loop);
}

void EndModal(VurWindow* dialog) {
  ModalRun* run = g_currentRun;
  if (run == nullptr || dialog == nullptr || run->dialog != dialog) return;
  run->endRequested = true;
  g_main_loop_quit(run->loop);
}

void FinishModal(ModalRun& run) {
  g_currentRun = run.outer;
  InstallHook();
  g_main_loop_unref(run.loop);
  run.loop = nullptr;
}

void HoldInput() {
  ++g_inputHolds;
  InstallHook();
  if (g_inputHolds == 1) NoteInputHeld(true);
}

void ReleaseInput() {
  if (g_inputHolds == 0) return;
  --g_inputHolds;
  InstallHook();
  if (g_inputHolds == 0) NoteInputHeld(false);
}

bool InputHeld() { return g_inputHolds > 0; }

}  // namespace winlayer
