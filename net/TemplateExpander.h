// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Expansion of the text templates held in the container and the string table. Templates
// are outside data, so they never reach a printf-family call: this expander knows "%@",
// "%s" and "%%" and leaves every other "%" sequence as it stands.
#pragma once

#include <span>
#include <string>
#include <string_view>

// Every "%%s" becomes "%@" first (that is how templates mark their placeholders); then each
// "%@" or "%s" takes the next argument in order, "%%" gives "%", and any other "%" stays.
// A placeholder without an argument gives the empty text; extra arguments are ignored.
std::u16string ExpandTemplate(std::u16string_view templ, std::span<const std::u16string> args);

// Every occurrence of from replaced by to, left to right, without overlaps.
std::u16string ReplaceAll(std::u16string_view text, std::u16string_view from,
                          std::u16string_view to);
