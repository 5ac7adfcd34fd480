// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "pivlet/CursorStack.h"

#include "pivlet/GtkApi.h"

namespace pivlet {

// Keeps the top cursor of the stack set on the target widget's GDK window. Pushing, popping,
// changing the target and the target's realize signal lead to Show, which works out the window
// afresh and remembers it in m_shownOn, so that a later move can undo it.
void CursorStack::Push(GdkCursor* cursor) {
  m_cursors.push_back(platform::NewReference(cursor));
  Show();
}

void CursorStack::Pop() {
  if (!m_cursors.empty()) {
    m_cursors.pop_back();
  }
  Show();
}

void CursorStack::SetTarget(GtkWidget* target) {
  if (target == m_target.get()) {
    return;
  }
  if (m_target.get() != nullptr && m_realizeHandler != 0) {
    g_signal_handler_disconnect(m_target.get(), m_realizeHandler);
  }
  m_realizeHandler = 0;
  m_target.Reset(target);
  if (target != nullptr) {
    // A content view that is not realized yet has no window; show the cursor once it has.
    m_realizeHandler = g_signal_connect(target, "realize", G_CALLBACK(&OnTargetRealized), this);
  }
  // With nothing pushed and no window marked as ours, Show is skipped, so the new target's window
  // keeps whatever cursor it has.
  if (!m_cursors.empty() || m_shownOn.get() != nullptr) {
    Show();
  }
}

void CursorStack::OnTargetRealized(GtkWidget*, gpointer self) {
  static_cast<CursorStack*>(self)->Show();
}

GdkCursor* CursorStack::Top() const { return m_cursors.empty() ? nullptr : m_cursors.back().get(); }

void CursorStack::Show() {
  GtkWidget* target = m_target.get();
  const bool realized = target != nullptr && Gtk().gtk_widget_get_realized(target);
  GdkWindow* window = realized ? Gtk().gtk_widget_get_window(target) : nullptr;
  // Must come before the Reset below, which forgets the old window.
  if (m_shownOn.get() != nullptr && m_shownOn.get() != window) {
    Gtk().gdk_window_set_cursor(m_shownOn.get(), nullptr);
  }
  m_shownOn.Reset(window);
  if (window != nullptr) {
    Gtk().gdk_window_set_cursor(window, Top());
  }
}

}  // namespace pivlet
