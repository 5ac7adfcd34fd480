// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// A pointer to a GObject that turns null when the object is finalized. The plug-in keeps its
// state for the life of the game, so it must never hold on to a widget or window that the
// game has since destroyed.
#pragma once

#include <glib-object.h>

namespace pivlet {

template <typename T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(const WeakRef&) = delete;
  WeakRef& operator=(const WeakRef&) = delete;
  ~WeakRef() { Reset(nullptr); }

  void Reset(T* object) {
    if (object == get()) {
      return;
    }
    if (m_object != nullptr) {
      g_object_remove_weak_pointer(G_OBJECT(m_object), &m_object);
    }
    m_object = object;
    if (m_object != nullptr) {
      g_object_add_weak_pointer(G_OBJECT(m_object), &m_object);
    }
  }

  T* get() const { return static_cast<T*>(m_object); }

 private:
  gpointer m_object = nullptr;
};

}  // namespace pivlet
