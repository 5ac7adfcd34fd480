// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "draw/TextBound.h"

namespace draw {
namespace {

constexpr char16_t kEllipsis = u'\u2026';

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// Where the text is cut to keep its first lines: at the line end that follows them,
// when any text follows that line end; otherwise the whole text.
size_t AfterLines(std::u16string_view text, size_t lines) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'\n' && text[i] != u'\r') continue;
    const size_t end = i;
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    if (--lines == 0) return i + 1 < text.size() ? end : text.size();
  }
  return text.size();
}

}  // namespace

std::u16string BoundText(std::u16string_view text, TextLimit limit) {
  size_t keep = text.size();
  if (limit.lines > 0) keep = AfterLines(text, limit.lines);
  if (keep > limit.units) {
    keep = limit.units;
    if (keep > 0 && IsHighSurrogate(text[keep - 1])) --keep;
  }
  if (keep == text.size()) return std::u16string(text);
  std::u16string cut(text.substr(0, keep));
  cut += kEllipsis;
  return cut;
}

}  // namespace draw
