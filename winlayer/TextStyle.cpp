/*
 * g_style starts null, and neither creating nor disposing a style touches it.
 */
#include "winlayer/TextStyle.h"

TextStyle* g_style = nullptr;

TextStyle* CreateTextStyle() { return new TextStyle(); }

void DisposeTextStyle(TextStyle* style) { delete style; }
