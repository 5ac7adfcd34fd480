// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The classic button call: pieces cut from the start screen's lower skin picture
// (g_hBmpDc), the sheet its buttons and the tell-a-friend dialog's are drawn from.
#pragma once

#include <concepts>
#include <cstddef>
#include <span>

#include "draw/BitmapButton.h"
#include "screens/ScreenGlobals.h"

// The classic call: count, then the pieces' addresses. Draws the first count pieces
// given (never more than are given); a count of 0 or less draws nothing.
template <typename... Piece>
requires(std::same_as<Piece, ButtonPiece>&&...) void BltBtn(CGContextRef target, int x, int y,
                                                            bool hi, int count,
                                                            const Piece*... pieces) {
  const ButtonPiece* all[] = {pieces..., nullptr};
  std::size_t used = count <= 0 ? 0 : static_cast<std::size_t>(count);
  if (used > sizeof...(pieces)) used = sizeof...(pieces);
  BltBtnFromSheet(g_hBmpDc, target, x, y, hi, std::span<const ButtonPiece* const>(all, used));
}
