// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "draw/TextStyle.h"

TextStyle* g_style = nullptr;

TextStyle* CreateTextStyle() { return new TextStyle(); }

void DisposeTextStyle(TextStyle* style) { delete style; }
