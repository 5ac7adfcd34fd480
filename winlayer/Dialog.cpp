// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// DialogBox and its companions: a window of the interface file run modally under a
// dialog procedure, from WM_INITDIALOG to WM_DESTROY.
#include "winlayer/Dialog.h"

#include <gtk/gtk.h>

#include "winlayer/EditControl.h"
#include "winlayer/InterfaceFile.h"
#include "winlayer/internal/AccessibleView.h"
#include "winlayer/internal/DialogHandlers.h"
#include "winlayer/internal/DialogLoop.h"
#include "winlayer/internal/ModalWindowHints.h"

WndProc theDProc = nullptr;
int ModalDialogIsDone = kNoDialogResult;

namespace {

constexpr int kCannotRun = -1;

void PlaceOnParent(VurWindow* dialog, WindowRef parent) {
  GtkWindow* parentWindow = parent != nullptr ? parent->window : nullptr;
  winlayer::MarkModalWindow(dialog->window, parentWindow);
  gtk_window_set_position(dialog->window,
                          parentWindow ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
  // The close box reaches the procedure as WM_CLOSE (DialogHandlers.cpp).
  gtk_window_set_deletable(dialog->window, TRUE);
  // Readers announce it as a dialog over the screen, not as a window of its own.
  atk_object_set_role(gtk_widget_get_accessible(GTK_WIDGET(dialog->window)), ATK_ROLE_DIALOG);
}

// From set-up to disposal; the result is whatever ModalDialogIsDone holds at the end.
int Run(VurWindow* dialog, WndProc proc) {
  winlayer::ModalRun run;
  run.dialog = dialog;
  dialog->proc = proc;
  if (!winlayer::AttachDialogHandlers(run)) {
    winlayer::DisposeWindow(dialog);
    return kCannotRun;
  }
  winlayer::BeginModal(run);
  proc(dialog, WM_INITDIALOG, 0, 0);
  // A procedure that ended its dialog while setting it up is not shown at all.
  if (!run.endRequested && dialog->window != nullptr) {
    gtk_widget_show(GTK_WIDGET(dialog->window));
    gtk_window_present(dialog->window);
    winlayer::RunModal(run);
  }
  winlayer::FinishModal(run);
  winlayer::DetachDialogHandlers(run);
  proc(dialog, WM_DESTROY, 0, 0);
  winlayer::DisposeWindow(dialog);
  return ModalDialogIsDone;
}

}  // namespace

int DialogBox(void* /*ignored*/, const char* windowName, WindowRef parent, WndProc proc) {
  return DialogBoxFromFile(winlayer::InterfaceFilePath(), windowName, parent, proc);
}

int DialogBoxFromFile(const std::string& uiPath, const char* windowName, WindowRef parent,
                      WndProc proc) {
  if (proc == nullptr) return kCannotRun;
  ModalDialogIsDone = kNoDialogResult;
  // Fields declared in the interface file take the look of the screen's edit box.
  winlayer::InstallEditStyle();
  winlayer::UseAccessibleTypes();
  VurWindow* dialog = winlayer::LoadWindowFromFile(uiPath, windowName);
  if (dialog == nullptr) return kCannotRun;
  PlaceOnParent(dialog, parent);
  theDProc = proc;
  return Run(dialog, proc);
}

void EndDialog(WindowRef dialog, int result) {
  ModalDialogIsDone = result;
  winlayer::EndModal(dialog);
}

void GetDialogControl(WindowRef dialog, int id, ControlRef* out) {
  if (out == nullptr) return;
  *out = nullptr;
  using winlayer::FourCharCode;
  for (uint32_t signature :
       {0u, FourCharCode("1111"), FourCharCode("2222"), FourCharCode("3333")}) {
    if (GtkWidget* control = winlayer::FindControl(dialog, signature, id)) {
      *out = control;
      return;
    }
  }
}
