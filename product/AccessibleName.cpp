// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "product/AccessibleName.h"

#include "product/Vur.h"

// Looks key up in the settings object's string table; an entry found there wins even when its text
// is empty.
std::u16string AccessibleName(const Vur* vur, const char* key, const char16_t* fallback) {
  if (vur != nullptr) {
    auto it = vur->m_stringMap.find(key);
    if (it != vur->m_stringMap.end()) return it->second;
  }
  return fallback;
}
