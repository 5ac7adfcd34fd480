// Buttons drawn from pieces cut out of the button sheet (the start screen's lower skin
// picture, g_hBmpDc).
#pragma once

#include <concepts>
#include <initializer_list>
#include <span>

#include "winlayer/WinTypes.h"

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

// The sheet BltBtn cuts pieces from. It belongs to the start screen, which defines it;
// only callers of BltBtn refer to it, so the window layer itself stays free of screens.
extern CGContextRef g_hBmpDc;

// Draws the pieces left to right from (x, y): each piece's rectangle at (xHi, yHi) when
// hi, else at (xNormal, yNormal), copied from sheet to (x, y + yOffset), then x advances
// by the piece's width. Null pieces are skipped without advancing.
void BltBtnFromSheet(CGContextRef sheet, CGContextRef target, int x, int y, bool hi,
                     std::span<const ButtonPiece* const> pieces);

// The classic call: count, then the pieces' addresses. Draws the first count pieces
// given (never more than are given); a count of 0 or less draws nothing.
template <typename... Piece>
  requires(std::same_as<Piece, ButtonPiece> && ...)
void BltBtn(CGContextRef target, int x, int y, bool hi, int count, const Piece*... pieces) {
  const ButtonPiece* all[] = {pieces..., nullptr};
  std::size_t used = count <= 0 ? 0 : static_cast<std::size_t>(count);
  if (used > sizeof...(pieces)) used = sizeof...(pieces);
  BltBtnFromSheet(g_hBmpDc, target, x, y, hi, std::span<const ButtonPiece* const>(all, used));
}
