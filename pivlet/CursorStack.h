// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The cursor stack: cursors are pushed and popped, the top one is the cursor shown over the
// target widget, and an empty stack shows the default cursor. Only the plug-in pushes on it.
// The stack holds a reference to each cursor on it, so a cursor its slot has let go of stays
// valid until it is popped.
#pragma once

#include <gtk/gtk.h>

#include <vector>

#include "pivlet/WeakRef.h"
#include "platform/UniqueHandle.h"

namespace pivlet {

class CursorStack {
 public:
  void Push(GdkCursor* cursor);
  void Pop();

  // The widget whose window shows the top cursor (the game's content view); null for none.
  // A window that showed our cursor before gets the default cursor back.
  void SetTarget(GtkWidget* target);

 private:
  static void OnTargetRealized(GtkWidget* widget, gpointer self);
  GdkCursor* Top() const;
  void Show();

  std::vector<platform::GObjectPtr<GdkCursor>> m_cursors;
  WeakRef<GtkWidget> m_target;
  WeakRef<GdkWindow> m_shownOn;
  gulong m_realizeHandler = 0;
};

}  // namespace pivlet
