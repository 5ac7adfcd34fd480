// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// DisplayMessageBox: a modal stop alert with its own nested loop. It touches none of the
// running dialog's state, so a dialog that asks something keeps its result.
#include "winlayer/MessageBox.h"

#include <gtk/gtk.h>

#include "draw/TextBound.h"
#include "platform/TextCodec.h"
#include "platform/UniqueHandle.h"
#include "winlayer/internal/DialogLoop.h"
#include "winlayer/internal/ModalWindowHints.h"
#include "winlayer/internal/StopIcon.h"
#include "winlayer/internal/Window.h"

namespace {

constexpr int kDefaultButton = 1;
constexpr int kCancelButton = 2;
// Some 50 characters a line: the toolkit's own width for a box's text, which fits any
// screen; a word longer than that is broken where the line ends.
constexpr int kLineChars = 50;

struct AlertRun {
  GMainLoop* loop = nullptr;
  int response = GTK_RESPONSE_NONE;
};

void OnResponse(GtkDialog*, int response, gpointer data) {
  auto* run = static_cast<AlertRun*>(data);
  run->response = response;
  g_main_loop_quit(run->loop);
}

// An alert destroyed from outside ends its loop instead of leaving the caller waiting.
void OnDestroyed(GtkWidget*, gpointer data) {
  g_main_loop_quit(static_cast<AlertRun*>(data)->loop);
}

// Kept above whatever window the player is looking at: the running dialog, else the
// active window of the application.
GtkWindow* AlertParent() {
  if (winlayer::ModalRun* run = winlayer::CurrentModalRun()) {
    if (run->dialog != nullptr && run->dialog->window != nullptr) return run->dialog->window;
  }
  GtkWindow* active = nullptr;
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* item = toplevels; item != nullptr && active == nullptr; item = item->next) {
    if (gtk_window_is_active(GTK_WINDOW(item->data))) active = GTK_WINDOW(item->data);
  }
  g_list_free(toplevels);
  if (active == nullptr) {
    if (VurWindow* main = winlayer::MainWindow()) active = main->window;
  }
  return active;
}

void WrapAnywhere(GtkWidget* widget, gpointer) {
  if (!GTK_IS_LABEL(widget)) return;
  GtkLabel* label = GTK_LABEL(widget);
  gtk_label_set_line_wrap(label, TRUE);
  gtk_label_set_line_wrap_mode(label, PANGO_WRAP_WORD_CHAR);
  gtk_label_set_max_width_chars(label, kLineChars);
}

// The icon goes before the texts, in the row that holds them.
void AddStopIcon(GtkMessageDialog* alert) {
  GtkWidget* texts = gtk_message_dialog_get_message_area(alert);
  GtkWidget* row = texts != nullptr ? gtk_widget_get_parent(texts) : nullptr;
  if (!GTK_IS_BOX(row)) return;
  GtkWidget* icon = winlayer::NewStopIcon();
  gtk_widget_set_valign(icon, GTK_ALIGN_START);
  gtk_box_pack_start(GTK_BOX(row), icon, FALSE, FALSE, 0);
  gtk_box_reorder_child(GTK_BOX(row), icon, 0);
  gtk_widget_show(icon);
}

GtkWidget* MakeAlert(const std::u16string& text, const std::u16string& caption, bool yesNo) {
  // Cut to what a box can show: the label lays out and wraps the whole text.
  const std::string headline =
      platform::Utf16ToUtf8(draw::BoundText(caption, draw::kBoxCaptionLimit));
  const std::string explanation = platform::Utf16ToUtf8(draw::BoundText(text, draw::kBoxTextLimit));
  GtkWidget* alert = gtk_message_dialog_new(AlertParent(), GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                            GTK_BUTTONS_NONE, "%s", headline.c_str());
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(alert), "%s", explanation.c_str());
  gtk_container_foreach(
      GTK_CONTAINER(gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(alert))), WrapAnywhere,
      nullptr);
  AddStopIcon(GTK_MESSAGE_DIALOG(alert));
  winlayer::MarkModalWindow(GTK_WINDOW(alert), gtk_window_get_transient_for(GTK_WINDOW(alert)));
  // Screen readers name the box by its caption, not by its kind ("Error").
  atk_object_set_name(gtk_widget_get_accessible(alert), headline.c_str());
  if (yesNo) {
    // The default button goes last, at the trailing edge, with the cancel button before it.
    gtk_dialog_add_button(GTK_DIALOG(alert), "No", kCancelButton);
    gtk_dialog_add_button(GTK_DIALOG(alert), "Yes", kDefaultButton);
  } else {
    gtk_dialog_add_button(GTK_DIALOG(alert), "OK", kDefaultButton);
  }
  gtk_dialog_set_default_response(GTK_DIALOG(alert), kDefaultButton);
  gtk_window_set_position(GTK_WINDOW(alert), GTK_WIN_POS_CENTER);
  gtk_window_set_deletable(GTK_WINDOW(alert), FALSE);
  return alert;
}

}  // namespace

int DisplayMessageBox(WindowRef /*ignored*/, const std::u16string& text,
                      const std::u16string& caption, long style, int /*ignored2*/,
                      void* /*ignored3*/) {
  const bool yesNo = (style & MB_YESNO) != 0;
  if (gdk_display_get_default() == nullptr) return kDefaultButton;
  GtkWidget* alert = MakeAlert(text, caption, yesNo);
  const platform::MainLoop loop(g_main_loop_new(nullptr, FALSE));
  AlertRun run;
  run.loop = loop.get();
  // Alive until here, however the alert ends.
  const platform::GObjectPtr<GtkWidget> held(GTK_WIDGET(g_object_ref(alert)));
  g_signal_connect(alert, "response", G_CALLBACK(OnResponse), &run);
  g_signal_connect(alert, "destroy", G_CALLBACK(OnDestroyed), &run);
  gtk_window_present(GTK_WINDOW(alert));
  g_main_loop_run(run.loop);
  g_signal_handlers_disconnect_by_data(alert, &run);
  gtk_widget_destroy(alert);
  // Closing the alert any other way than by its default button counts as "No".
  if (yesNo && run.response != kDefaultButton) return kCancelButton;
  return kDefaultButton;
}
