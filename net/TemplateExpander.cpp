// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "net/TemplateExpander.h"

// Fills text templates in two passes: ReplaceAll unifies the placeholder spelling, then
// ExpandTemplate walks the result once, copying text and inserting arguments. Inserted text is not
// scanned again, so a "%" inside an argument stays literal. ReplaceAll returns early on an empty
// search text, which would otherwise match forever without advancing.
std::u16string ReplaceAll(std::u16string_view text, std::u16string_view from,
                          std::u16string_view to) {
  if (from.empty()) {
    return std::u16string(text);
  }
  std::u16string out;
  out.reserve(text.size());
  size_t pos = 0;
  for (size_t hit = text.find(from); hit != std::u16string_view::npos; hit = text.find(from, pos)) {
    out.append(text.substr(pos, hit - pos));
    out.append(to);
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

std::u16string ExpandTemplate(std::u16string_view templ, std::span<const std::u16string> args) {
  // This has to come before the loop, which would read "%%s" as an escaped "%" followed by a plain
  // "s".
  const std::u16string marked = ReplaceAll(templ, u"%%s", u"%@");
  std::u16string out;
  out.reserve(marked.size());
  size_t next = 0;
  for (size_t i = 0; i < marked.size(); ++i) {
    const char16_t c = marked[i];
    // A "%" at the very end gets a NUL as its follower, matches no sequence and is copied as it
    // stands.
    const char16_t following = i + 1 < marked.size() ? marked[i + 1] : u'\0';
    if (c != u'%' || (following != u'@' && following != u's' && following != u'%')) {
      out.push_back(c);
      continue;
    }
    ++i;
    if (following == u'%') {
      out.push_back(u'%');
    } else if (next < args.size()) {
      out.append(args[next++]);
    } else {
      ++next;
    }
  }
  return out;
}
