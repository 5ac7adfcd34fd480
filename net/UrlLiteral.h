// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The literal text of a sign-up URL template, made sendable: a publisher's template may hold
// a space ("list=game news") or other characters a URL cannot carry as they stand, which
// libcurl would refuse. "%" and the reserved characters stay as written, so the template's
// placeholders and its own escapes ("%20") pass unchanged.
#pragma once

#include <string>
#include <string_view>

// Whether c goes out percent-encoded: controls, space, non-ASCII and "<>\^`{|}.
bool UrlLiteralNeedsEncoding(char16_t c);

// The text with each such character as %XX of its Mac Roman byte (of its UTF-8 bytes when
// it has none).
std::u16string EncodeUrlLiteral(std::u16string_view text);
