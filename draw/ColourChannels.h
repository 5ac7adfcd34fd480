// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Colours as the screens give them (0x00BBGGRR: red in the low byte) split into the
// 0..1 channels cairo draws with; text and focus rings use the same split.
#pragma once

namespace draw {

struct ColourChannels {
  double red;
  double green;
  double blue;
};

constexpr ColourChannels ChannelsOf(unsigned long colour) {
  return {static_cast<double>(colour & 0xFF) / 255.0,
          static_cast<double>((colour >> 8) & 0xFF) / 255.0,
          static_cast<double>((colour >> 16) & 0xFF) / 255.0};
}

}  // namespace draw
