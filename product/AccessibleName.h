// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Names for screen readers of buttons drawn as pictures: a publisher may translate them
// with string-table keys of their own; a table without the key gives the English default.
#pragma once

#include <string>

class Vur;

// The text of key in vur's string table, or fallback when the table has no such key (or
// there is no settings object).
std::u16string AccessibleName(const Vur* vur, const char* key, const char16_t* fallback);
