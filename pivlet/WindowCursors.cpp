// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "pivlet/WindowCursors.h"

#include <optional>
#include <string>
#include <utility>

#include "pivlet/SlotImage.h"
#include "pivlet/SystemLog.h"

namespace pivlet {

// Keeps a picture, a hot spot and a native cursor for each loaded slot, and tells the backend
// which cursor to show. Without a backend the native cursors stay 0 and only the pictures and the
// chosen id are kept; adopting one makes the cursors from them. A native cursor is released once
// it is neither shown nor held by a slot.
void WindowCursors::InitializeCursor(int32_t id, const char* path) {
  LogLine("InitializeCursor called");
  if (m_backend) {
    m_backend->Refresh(CursorBackend::Rescan::kNow);
  }
  if (!IsSlotId(id)) {
    return;
  }
  std::string problem;
  std::optional<SlotImage> loaded = LoadSlotImage(path, &problem);
  NativeCursor cursor = 0;
  if (loaded && m_backend) {
    cursor = m_backend->Make(loaded->image.get(), loaded->hotSpot);
    if (cursor == 0) {
      problem = "gives no cursor on this display";
      loaded.reset();
    }
  }
  if (!loaded) {
    ReportLoadFailure(path != nullptr ? path : "", id, problem);
    return;
  }
  imagesArray[id] = std::move(loaded->image);
  hotSpotsArray[id] = loaded->hotSpot;
  // A replaced cursor that is still shown survives this and stays up; Show releases it when
  // another takes its place.
  ReleaseUnlessUsed(std::exchange(m_cursors[id], cursor));
  if (id == currentCursorId && m_shown == 0) {
    Show(cursor);
  }
}

void WindowCursors::SetCurrentCursor(int32_t id) {
  if (id != kNoCursor && !IsSlotId(id)) {
    return;
  }
  if (m_backend) {
    m_backend->Refresh(CursorBackend::Rescan::kIfStale);
  }
  currentCursorId = id;
  Show(id == kNoCursor ? 0 : m_cursors[id]);
}

void WindowCursors::Adopt(std::unique_ptr<CursorBackend> backend) {
  // The loop overwrites cursor values without releasing them, so an earlier backend has to go
  // through DropBackend first.
  m_backend = std::move(backend);
  for (int32_t id = 0; id < kSlotCount; ++id) {
    if (imagesArray[id]) {
      m_cursors[id] = m_backend->Make(imagesArray[id].get(), hotSpotsArray[id]);
    }
  }
  if (IsSlotId(currentCursorId)) {
    Show(m_cursors[currentCursorId]);
  }
}

void WindowCursors::DropBackend() {
  m_backend.reset();
  // Zeroed without Release, so that no value from the old backend reaches the next one.
  for (NativeCursor& cursor : m_cursors) {
    cursor = 0;
  }
  m_shown = 0;
}

// The shown cursor is taken down and the new one put up in one step, so nothing flickers
// in between; the one taken down goes unless a slot still holds it.
void WindowCursors::Show(NativeCursor cursor) {
  // m_shown changes first; otherwise ReleaseUnlessUsed would take the previous cursor for the
  // shown one and keep it.
  const NativeCursor previous = std::exchange(m_shown, cursor);
  if (m_backend) {
    m_backend->Show(cursor);
  }
  if (previous != cursor) {
    ReleaseUnlessUsed(previous);
  }
}

void WindowCursors::ReleaseUnlessUsed(NativeCursor cursor) {
  if (cursor == 0 || !m_backend || cursor == m_shown) {
    return;
  }
  for (const NativeCursor held : m_cursors) {
    if (held == cursor) {
      return;
    }
  }
  m_backend->Release(cursor);
}

}  // namespace pivlet
