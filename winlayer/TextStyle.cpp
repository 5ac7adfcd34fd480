#include "winlayer/TextStyle.h"

#include <string>

struct TextStyle {
  std::string fontName;
  int size = 12;
  double red = 0, green = 0, blue = 0, alpha = 1;
};

TextStyle* g_style = nullptr;

TextStyle* CreateTextStyle() { return new TextStyle(); }

void DisposeTextStyle(TextStyle* style) { delete style; }
