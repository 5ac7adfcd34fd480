// The one shared text style all text is drawn with: font by full name, size in points
// (1 pt = 1 px), colour. Created and disposed by the settings object.
#pragma once

struct TextStyle;

extern TextStyle* g_style;

TextStyle* CreateTextStyle();
void DisposeTextStyle(TextStyle* style);
