// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Buttons made of pieces cut from the button sheet, laid left to right.
#include "draw/BitmapButton.h"

#include "draw/Bitmap.h"

void BltBtnFromSheet(CGContextRef sheet, CGContextRef target, int x, int y, bool hi,
                     std::span<const ButtonPiece* const> pieces) {
  for (const ButtonPiece* piece : pieces) {
    if (piece == nullptr) continue;
    BitBlt(target, x, y + piece->yOffset, piece->width, piece->height, sheet,
           hi ? piece->xHi : piece->xNormal, hi ? piece->yHi : piece->yNormal, 0);
    x += piece->width;
  }
}
