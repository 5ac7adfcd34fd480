// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// What one frame of the start screen is drawn from: the two skin pictures, which buttons
// the pointer is over, whether the sign-up box's resting look stands in for the box, and
// the product's texts. The window procedure and vurpack's preview each fill one in.
#pragma once

#include <array>

#include "draw/DrawTypes.h"
#include "screens/paint/ScreenButtons.h"

class Vur;

namespace screen {

struct ScreenState {
  CGContextRef upper = nullptr;  // the upper skin picture, or null
  CGContextRef band = nullptr;   // the lower one: the band composed and its pieces, or null
  std::array<bool, kScreenButtonCount> hover{};  // by ScreenButton
  // The sign-up box is planned but not made yet: its resting look is drawn in its place,
  // with its caret when the ring is on it.
  bool signupStandIn = false;
  bool signupFocused = false;
  bool subscribed = false;   // no already-subscribed text then
  const Vur* vur = nullptr;  // the texts; none are drawn without it

  bool Hover(ScreenButton id) const { return hover[static_cast<int>(id)]; }
};

}  // namespace screen
