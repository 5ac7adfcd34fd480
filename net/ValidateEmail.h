// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The address check shared by the newsletter sign-up and the tell-a-friend dialog.
#pragma once

#include <string>

// True when the text contains, in this order, at least one character, an at sign, at least
// one character, a dot and at least one character. Text with a character that has no Mac
// Roman byte fails, and so does a null text. Callers add their own length rule.
bool ValidateEmail(const std::u16string* text);
