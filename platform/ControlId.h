// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The IDs the interface file gives its views and controls: a builder id "SSSS:N" names the
// one whose ID is (signature 'SSSS', number N); "0:N" has the signature 0. Anything after a
// '#' is not part of the ID, so one file can hold the same ID in two windows
// ("mVue:101#VUR"). The window layer finds controls by them; vurpack checks a file's.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// 'mVue' and the like: four characters, the first in the high byte.
constexpr uint32_t FourCharCode(const char (&code)[5]) {
  return (static_cast<uint32_t>(static_cast<unsigned char>(code[0])) << 24) |
         (static_cast<uint32_t>(static_cast<unsigned char>(code[1])) << 16) |
         (static_cast<uint32_t>(static_cast<unsigned char>(code[2])) << 8) |
         static_cast<uint32_t>(static_cast<unsigned char>(code[3]));
}

inline constexpr uint32_t kContentViewSignature = FourCharCode("mVue");
inline constexpr int kContentViewNumber = 101;

struct ControlId {
  uint32_t signature = 0;
  int number = 0;
  bool operator==(const ControlId&) const = default;
};

// The ID a builder id carries; nullopt when it carries none.
std::optional<ControlId> ParseControlId(std::string_view builderId);

}  // namespace platform
