// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// DemoGame: the small game the demo bundle's launcher starts. It opens one window that
// says what it is and shows the cursors of the cursor plug-in, and quits when closed.
#include <gtk/gtk.h>

#include "demo/game/DemoReport.h"
#include "demo/game/DemoWindow.h"

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  ReportDemoEvent("started");
  GtkWidget* window = ShowDemoWindow();
  gtk_main();
  gtk_widget_destroy(window);
  return 0;
}
