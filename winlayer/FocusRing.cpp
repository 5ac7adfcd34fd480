// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/FocusRing.h"

#include <algorithm>

namespace winlayer {

void FocusRing::SetItems(std::vector<FocusItem> items) {
  const FocusItem* old = Current();
  // The command is copied out before m_items is replaced, because old points into the vector that
  // the move overwrites. It stays 0 when the ring was on no item or the item names no button.
  const int heir = old != nullptr ? old->enterCommand : 0;
  m_items = std::move(items);
  if (!m_current || Find(*m_current) != nullptr) return;
  // A field that went (its button's press ended it) hands the ring to that button.
  m_current.reset();
  if (heir != 0 && Find(heir) != nullptr) m_current = heir;
}

// Returns a pointer into m_items, so it holds only until the next SetItems. When two items share a
// command the first wins, so commands have to be unique for Step to get past such a pair.
const FocusItem* FocusRing::Find(int command) const {
  auto it = std::find_if(m_items.begin(), m_items.end(),
                         [command](const FocusItem& item) { return item.command == command; });
  return it == m_items.end() ? nullptr : &*it;
}

const FocusItem* FocusRing::FindControl(ControlRef control) const {
  // Drawn buttons and pending fields have a null control, so a null argument would otherwise match
  // the first of those.
  if (control == nullptr) return nullptr;
  auto it = std::find_if(m_items.begin(), m_items.end(),
                         [control](const FocusItem& item) { return item.control == control; });
  return it == m_items.end() ? nullptr : &*it;
}

const FocusItem* FocusRing::Current() const { return m_current ? Find(*m_current) : nullptr; }

bool FocusRing::MoveTo(int command) {
  if (Find(command) == nullptr) return false;
  m_current = command;
  return true;
}

const FocusItem* FocusRing::Step(bool backwards) {
  if (m_items.empty()) return nullptr;
  const long count = static_cast<long>(m_items.size());
  long index = backwards ? count - 1 : 0;
  if (const FocusItem* current = Current()) {
    // Current returns an element of m_items itself, which makes this subtraction its index.
    const long at = current - m_items.data();
    // Adding count keeps the left operand of % from going negative. With 3 items, backwards from 0
    // gives (-1 + 3) % 3 = 2, and forwards from 2 gives (3 + 3) % 3 = 0.
    index = ((backwards ? at - 1 : at + 1) + count) % count;
  }
  m_current = m_items[static_cast<size_t>(index)].command;
  return &m_items[static_cast<size_t>(index)];
}

}  // namespace winlayer
