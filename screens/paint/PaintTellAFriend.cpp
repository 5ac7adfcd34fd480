// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "screens/paint/PaintTellAFriend.h"

#include <cstddef>

#include "draw/BitmapButton.h"
#include "draw/Fill.h"
#include "draw/Text.h"
#include "platform/CairoSave.h"
#include "product/Vur.h"

namespace taf {
namespace {

constexpr unsigned long kShadow = 0;
constexpr unsigned long kBackground = 0x1b1209;  // dark brown
constexpr std::size_t kMostPieces = 4;

void Label(CGContextRef target, const Vur& vur, int y, const char* key) {
  TextOutHelp(target, 10, y, vur.GetS(key), vur.GetSL(key), kShadow, kLabelColour);
}

void PaintButton(CGContextRef target, const DialogState& state, const DrawnDialogButton& button) {
  std::array<const ButtonPiece*, kMostPieces> pieces{};
  std::size_t count = 0;
  for (const ButtonPiece& piece : button.pieces) {
    if (count < pieces.size()) pieces[count++] = &piece;
  }
  BltBtnFromSheet(state.sheet, target, button.x, kButtonsY, state.Hover(button.id),
                  std::span<const ButtonPiece* const>(pieces.data(), count));
}

}  // namespace

void PaintTellAFriendDialog(CGContextRef target, const DialogState& state) {
  if (target == nullptr || state.vur == nullptr) return;
  {
    const platform::CairoSaved saved(target);
    draw::FillRgb(target, kBackground, 0, 0, kWidth, kHeight);
  }

  SetTextFont("Arial", 12);
  g_TextAlign = 0;
  Label(target, *state.vur, 20, "ynmae");
  Label(target, *state.vur, 70, "yemail");
  Label(target, *state.vur, 120, "fname");
  Label(target, *state.vur, 170, "femail");

  for (const DrawnDialogButton& button : kDialogButtons) PaintButton(target, state, button);
}

}  // namespace taf
