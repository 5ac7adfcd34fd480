// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/SignupTemplateWarning.h"

#include <cstdio>

#include "net/UrlLiteral.h"
#include "platform/TextCodec.h"
#include "tools/vurpack/Checks.h"

namespace vurpack {
namespace {

// A character as the warning shows it: "space", "U+0009" for a control, else itself.
std::string Shown(char16_t c) {
  if (c == u' ') return "space";
  // Half of a surrogate pair has no UTF-8 form of its own, so it is shown by number like a
  // control. A character beyond U+FFFF therefore appears as two codes. The longest result, such as
  // U+D83D, takes six characters and the terminator, which fits in text.
  if (c < 0x20 || c == 0x7F || (c >= 0xD800 && c < 0xE000)) {
    char text[8];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
  }
  return "\"" + platform::Utf16ToUtf8(std::u16string_view(&c, 1)) + "\"";
}

}  // namespace

// Collects each character that needs encoding at its first appearance, then joins their names. For
// "a b<c d" seen holds the space and "<", and the message begins: subscribe_url holds space, "<".
std::optional<std::string> SignupTemplateWarning(std::u16string_view templ) {
  std::u16string seen;
  for (const char16_t c : templ) {
    if (UrlLiteralNeedsEncoding(c) && seen.find(c) == std::u16string::npos) seen.push_back(c);
  }
  if (seen.empty()) return std::nullopt;
  std::string names;
  for (const char16_t c : seen) names += (names.empty() ? "" : ", ") + Shown(c);
  return "subscribe_url holds " + names +
         ": the launcher sends each percent-encoded (a space as %20)";
}

void CheckEncodedSignupTemplate(const PublisherFiles& files, Findings& findings) {
  for (const TemplateText& url : files.templates) {
    if (url.item != "subscribe_url") continue;
    const std::optional<std::u16string> text = platform::Utf8ToUtf16(url.text);
    if (!text) continue;
    if (auto warning = SignupTemplateWarning(*text)) {
      findings.Warning(url.where, "[product] " + *warning);
    }
  }
}

}  // namespace vurpack
