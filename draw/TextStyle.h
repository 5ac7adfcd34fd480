// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The one shared text style all text is drawn with: font by full name, size in points
// (1 pt = 1 px), colour. Created and disposed by the settings object.
#pragma once

#include <string>

struct TextStyle {
  std::string fontName;  // empty: the text engine's default font
  int size = 12;         // points
  float red = 0.0f;
  float green = 0.0f;
  float blue = 0.0f;
  float alpha = 1.0f;
};

extern TextStyle* g_style;

// A new style with the text engine's default font, 12 points, opaque black.
TextStyle* CreateTextStyle();
void DisposeTextStyle(TextStyle* style);
