// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Text drawing with the one shared text style g_style: colour, font and size setters,
// and drawing a string with its baseline starting at (x, y).
#pragma once

#include <string>

#include "draw/DrawTypes.h"

// 2 centres text horizontally on the x given to TextOut; any other value starts it at x.
extern int g_TextAlign;

// colour is 0x00BBGGRR (low byte red); the top byte is ignored. Text is always opaque.
void SetTextColor(unsigned long colour);

// The font by its full name ("Arial"), size in points (1 pt = 1 px). A name that cannot
// be found leaves font matching to pick a font.
void SetTextFont(const char* fullName, int size);

// Draws the whole string in g_style into target; (x, y) is the start of the baseline.
// A string of more than 512 UTF-16 units (far wider than the screen) is cut there and
// ends in an ellipsis (draw/TextBound.h). length is not used. A null target or text
// draws nothing. Characters the font lacks are drawn from another font. A line break
// starts the next line one line height below, from the same x (or centred on it).
void TextOut(CGContextRef target, int x, int y, const std::u16string* text, int length);
inline void TextOut(CGContextRef target, int x, int y, const std::u16string& text, int length) {
  TextOut(target, x, y, &text, length);
}

// Draws the string in colour1 at (x, y), then in colour2 at (x + 1, y); g_style keeps
// colour2 afterwards.
void TextOutHelp(CGContextRef target, int x, int y, const std::u16string* text, int length,
                 unsigned long colour1, unsigned long colour2);
inline void TextOutHelp(CGContextRef target, int x, int y, const std::u16string& text, int length,
                        unsigned long colour1, unsigned long colour2) {
  TextOutHelp(target, x, y, &text, length, colour1, colour2);
}
