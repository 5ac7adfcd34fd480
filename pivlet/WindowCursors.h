// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// The two calls in a game whose toolkit shows one cursor over its windows (see
// CursorBackend), and in a game whose toolkit is not known yet: the slots keep their
// pictures, so cursors loaded before the game's video starts show once it has.
//
// The chosen slot's cursor is the one the toolkit shows over the game's windows; the pointer
// leaving them shows other windows' cursors and coming back shows it again, without the
// plug-in watching the pointer. A newly loaded slot that is the chosen one shows at once
// when no cursor of ours shows, as the next entry of the pointer would show it.
#pragma once

#include <cstdint>
#include <memory>

#include "pivlet/CursorBackend.h"
#include "pivlet/PivletState.h"

namespace pivlet {

class WindowCursors {
 public:
  void InitializeCursor(int32_t id, const char* path);
  void SetCurrentCursor(int32_t id);

  // From now on cursors go to backend: every loaded slot gets its cursor, and the chosen one
  // shows.
  void Adopt(std::unique_ptr<CursorBackend> backend);
  // Whether there is a backend and it still runs.
  bool HasRunningBackend() const { return m_backend && m_backend->Running(); }
  // Forgets a backend that has shut down, with the cursors it freed itself; the slots keep
  // their pictures for the next one.
  void DropBackend();

 private:
  void Show(NativeCursor cursor);
  void ReleaseUnlessUsed(NativeCursor cursor);

  std::unique_ptr<CursorBackend> m_backend;
  NativeCursor m_cursors[kSlotCount] = {};
  NativeCursor m_shown = 0;  // the cursor the toolkit shows for us, or 0
};

}  // namespace pivlet
