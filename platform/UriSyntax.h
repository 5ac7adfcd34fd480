// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// The check of an absolute URI's form that the launcher makes where GLib is older than
// 2.66 and has no URI parser of its own.
#pragma once

#include <string_view>

namespace platform {

// True when text is an absolute URI in strict form (RFC 3986): a scheme (a letter, then
// letters, digits, "+", "-" or "."), ":", then only characters a URI may hold, every "%"
// starting an escape of two hex digits and an authority's port made of digits.
bool IsAbsoluteUriSyntax(std::string_view text);

}  // namespace platform
