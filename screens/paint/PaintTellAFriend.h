// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The tell-a-friend dialog's own drawing, which needs no display: a dark background, four
// shadowed labels and three buttons cut from the lower skin picture, each in its normal or
// highlighted look. The dialog paints it under its fields; vurpack's preview into images.
#pragma once

#include <array>

#include "draw/DrawTypes.h"
#include "screens/paint/TellAFriendLayout.h"

class Vur;

namespace taf {

struct DialogState {
  CGContextRef sheet = nullptr;                  // the lower skin picture's pieces, or null
  std::array<bool, kDialogButtonCount> hover{};  // by DialogButton
  const Vur* vur = nullptr;                      // the labels; nothing is drawn without it

  bool Hover(DialogButton id) const { return hover[static_cast<int>(id)]; }
};

// Draws the dialog of state into target (kWidth x kHeight from its origin). Font, size
// and alignment are shared with the screen and stay as the labels left them.
void PaintTellAFriendDialog(CGContextRef target, const DialogState& state);

}  // namespace taf
