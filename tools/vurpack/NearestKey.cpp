// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/NearestKey.h"

#include <glib.h>

#include <algorithm>
#include <vector>

namespace vurpack {

namespace {

// Edits (insert, delete, replace, swap of neighbours) from a to b, ASCII case aside.
size_t Distance(std::string_view a, std::string_view b) {
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      const bool same = g_ascii_tolower(a[i - 1]) == g_ascii_tolower(b[j - 1]);
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (same ? 0 : 1)});
      if (i > 1 && j > 1 && g_ascii_tolower(a[i - 1]) == g_ascii_tolower(b[j - 2]) &&
          g_ascii_tolower(a[i - 2]) == g_ascii_tolower(b[j - 1])) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::string_view NearestKey(std::string_view word, std::span<const std::string_view> candidates) {
  // Long texts are not names; comparing them costs and means nothing.
  if (word.size() > 64) return {};
  std::string_view best;
  size_t bestDistance = 0;
  for (const std::string_view candidate : candidates) {
    const size_t distance = Distance(word, candidate);
    if (best.empty() || distance < bestDistance) {
      best = candidate;
      bestDistance = distance;
    }
  }
  // A third of the name may be wrong, at least one edit and at most three.
  const size_t allowed = std::clamp<size_t>(best.size() / 3, 1, 3);
  return !best.empty() && bestDistance <= allowed ? best : std::string_view();
}

std::string DidYouMean(std::string_view word, std::span<const std::string_view> candidates,
                       std::string_view prefix, std::string_view suffix) {
  const std::string_view nearest = NearestKey(word, candidates);
  if (nearest.empty()) return "";
  return " (did you mean " + std::string(prefix) + std::string(nearest) + std::string(suffix) +
         "?)";
}

}  // namespace vurpack
