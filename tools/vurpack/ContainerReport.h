// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Everything the launcher would read from one container with one key text, read with the
// launcher's own reader, plus what the player would see as broken.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "product/ProductRecord.h"
#include "tools/vurpack/PictureProbe.h"

namespace vurpack {

struct ContainerReport {
  int64_t fileSize = -1;  // -1 when the file cannot be read
  bool keyUsable = false;
  bool loaded = false;  // the buffer holds the unscrambled block
  std::array<uint8_t, 8> mask = {};
  uint32_t storedChecksum = 0;
  uint32_t computedChecksum = 0;
  bool accepted = false;  // the launcher would go on to show the product
  std::string error;      // one line: why it would not
  std::optional<product::ProductRecord> record;
  PictureProbe lowerProbe;
  PictureProbe upperProbe;
  std::vector<std::string> warnings;
};

ContainerReport ReportContainer(const std::string& path, const std::string& keyText);

// The keys the start screen, the tell-a-friend dialog and the subscription look up.
const std::vector<std::string>& ScreenKeys();

}  // namespace vurpack
