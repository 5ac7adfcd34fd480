// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "screens/paint/PaintStartScreen.h"

#include <string>

#include "draw/Bitmap.h"
#include "draw/EmptyField.h"
#include "draw/Text.h"
#include "product/Vur.h"

namespace screen {
namespace {

void PaintCopy(CGContextRef target, CGContextRef band, const Copy& c) {
  BitBlt(target, c.x, c.y, c.width, c.height, band, c.xSource, c.ySource, 0);
}

void PaintTexts(CGContextRef target, const ScreenState& state) {
  const Vur& vur = *state.vur;
  if (!state.subscribed) {
    SetTextFont(kTextFace, kJoinedTextSize);
    TextOutHelp(target, kJoinedTextX, kJoinedTextY, vur.GetS("clifyhalsub"),
                vur.GetSL("clifyhalsub"), kEdgeColour,
                state.Hover(ScreenButton::kJoined) ? kLightYellow : kJoinedColour);
  }
  SetTextFont(kTextFace, kNameSize);
  if (vur.m_cfProductName) {
    const std::u16string& name = *vur.m_cfProductName;
    TextOutHelp(target, kNameX, kNameY, name, static_cast<int>(name.size()), kEdgeColour,
                kLightYellow);
  }
}

}  // namespace

void PaintStartScreen(CGContextRef target, const ScreenState& state) {
  if (target == nullptr) return;
  BitBlt(target, 0, 0, kWidth, kUpperHeight, state.upper, 0, 0, 0);
  BitBlt(target, 0, kBandTop, kWidth, kBandHeight, state.band, 0, 0, 0);
  for (const DrawnButton& button : kScreenButtons) {
    if (state.Hover(button.id) && button.high.width > 0) {
      PaintCopy(target, state.band, button.high);
    }
  }
  g_TextAlign = 2;
  if (state.signupStandIn) {
    draw::DrawEmptyField(target, kEditBox.x, kEditBox.y, kEditBox.width, kEditBox.height,
                         state.signupFocused);
  }
  if (state.vur != nullptr) PaintTexts(target, state);
}

}  // namespace screen
