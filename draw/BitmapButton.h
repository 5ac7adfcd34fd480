// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Buttons drawn from pieces cut out of a button sheet. The classic BltBtn, which cuts
// from the start screen's own sheet, is in screens/ButtonSheet.h: the window layer knows
// no screen.
#pragma once

#include <span>

#include "draw/DrawTypes.h"

// One piece of a button: where it lies in the sheet in its normal and its highlighted
// look, its size, and its vertical shift against the button's y.
struct ButtonPiece {
  int xNormal;
  int yNormal;
  int xHi;
  int yHi;
  int width;
  int height;
  int yOffset;
};

// Draws the pieces left to right from (x, y): each piece's rectangle at (xHi, yHi) when
// hi, else at (xNormal, yNormal), copied from sheet to (x, y + yOffset), then x advances
// by the piece's width. Null pieces are skipped without advancing.
void BltBtnFromSheet(CGContextRef sheet, CGContextRef target, int x, int y, bool hi,
                     std::span<const ButtonPiece* const> pieces);
