// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Texts the screens compose from the string table, for the live windows and the preview's
// likenesses of them alike.
#pragma once

#include <string>

class Vur;

namespace screen {

// The box shown in place of the tell-a-friend dialog when the product has none.
std::u16string NotAvailableText(const Vur& vur);

// The dialog's title: the string "tellafabg" with the product's name put in. The name goes
// in as a byte string: without a Mac Roman form (or without a name at all) the empty text
// takes its place.
std::u16string TellAFriendTitle(const Vur& vur);

}  // namespace screen
