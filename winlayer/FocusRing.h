// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The keyboard's way through a window: its drawn buttons and edit fields in reading order,
// which one the keyboard is on, and whether the ring is shown yet. Pure bookkeeping, no
// toolkit: FocusKeys.h moves it on key presses and draws it; AccessibleView.h shows the
// same items to screen readers.
//
// Use (a screen or dialog, whenever what it shows changes):
//   winlayer::SetFocusItems(window, {{kPlay, {246, 381, 458, 433}, nullptr, 0, u"Play"}, ...});
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "winlayer/WinTypes.h"

namespace winlayer {

enum class FocusRole { Button, Field, Text };

struct FocusItem {
  // A drawn button's press is WM_COMMAND (command, 0) to the window's procedure; for an
  // edit field it only names the item.
  int command = 0;
  tagRECT bounds{};              // in the content view; the ring goes round it
  ControlRef control = nullptr;  // an edit field, which takes the keyboard focus itself
  int enterCommand = 0;          // the button Enter in the field presses; 0 for none
  std::u16string name;           // what a screen reader says
  FocusRole role = FocusRole::Button;
};

// A field listed before it is made (its control still null): the ring can be on it, keys
// for it are held (HeldKeys.h), and it is no button.
inline bool IsPendingField(const FocusItem& item) {
  return item.role == FocusRole::Field && item.control == nullptr;
}

class FocusRing {
 public:
  // Keeps the item the ring is on when it is still listed (by command); a field no longer
  // listed passes the ring to the button Enter in it pressed, any other item to the one
  // now in its place in reading order (the last when it was last). Until the keyboard or
  // the pointer has chosen an item, the ring is on preferred when that is listed: a
  // window's default focus, which follows the list as it grows (a field listed a moment
  // after the window opened takes over from the button listed before it).
  void SetItems(std::vector<FocusItem> items, int preferred = 0);
  const std::vector<FocusItem>& Items() const { return m_items; }

  // The item the keyboard is on, if any.
  const FocusItem* Current() const;
  // Puts the ring on the item with this command, chosen; false (and nothing changes)
  // when none.
  bool MoveTo(int command);
  // The next item (the previous one backwards), round the end; from none the first (the
  // last). Null for an empty ring.
  const FocusItem* Step(bool backwards);
  const FocusItem* Find(int command) const;
  const FocusItem* FindControl(ControlRef control) const;

  // The ring is drawn only once the keyboard has moved it, so a player who only uses the
  // pointer sees the screen as its artwork is.
  bool Shown() const { return m_shown; }
  void Show() { m_shown = true; }

  // Escape (and Ctrl+W) act as this button; 0: they are WM_CLOSE to the procedure.
  int cancelCommand = 0;
  bool escapeCancels = false;

 private:
  std::vector<FocusItem> m_items;
  std::optional<int> m_current;
  bool m_chosen = false;  // the ring was moved, not just put on the default
  bool m_shown = false;
};

}  // namespace winlayer
