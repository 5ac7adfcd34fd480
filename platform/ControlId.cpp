// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/ControlId.h"

#include <charconv>

namespace platform {
namespace {

std::optional<uint32_t> ParseSignature(std::string_view text) {
  if (text == "0") return 0u;
  if (text.size() != 4) return std::nullopt;
  uint32_t signature = 0;
  for (char c : text) signature = (signature << 8) | static_cast<unsigned char>(c);
  return signature;
}

}  // namespace

std::optional<ControlId> ParseControlId(std::string_view builderId) {
  builderId = builderId.substr(0, builderId.find('#'));
  const size_t colon = builderId.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  auto signature = ParseSignature(builderId.substr(0, colon));
  const std::string_view digits = builderId.substr(colon + 1);
  int number = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (!signature || digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return ControlId{*signature, number};
}

}  // namespace platform
